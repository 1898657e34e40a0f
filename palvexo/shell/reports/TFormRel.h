#pragma once
#include "Report.h"
#include <QWidget>

// The combinations list printout: one line per row, the row's number and its
// sequence of numbers, under a page header with the title, the page and the date.
// The window is never shown; it only carries the report. One instance lives for
// the whole run and callers leave their settings in it for the next caller:
//
//     FormRel->LabelTexto->setCaption("Combinação");
//     FormRel->LabelTitulo->setCaption("Listagem das combinações");
//     FormRel->Texto->setDataField("Combinacao");
//     FormRel->Sequencia->setDataField("Sequencia");
//     FormRel->QuickRep1->setDataSet(&rows);      // rows in the order they print
//     FormRel->QuickRep1->preview();              // returns when the preview closes
class TFormRel : public QWidget {
    Q_OBJECT
public:
    explicit TFormRel(QWidget *parent = nullptr);
    ~TFormRel() override;

    Report *QuickRep1;
    ReportBand *TitleBand1;
    ReportImage *QRImage1;
    ReportLabel *QRLabel1;
    ReportLabel *LabelTitulo;
    ReportExpression *QRExpr2;
    ReportSystemData *QRSysData2;
    ReportShape *QRShape1;
    ReportLabel *LabelTexto;
    ReportLabel *QRLabel3;
    ReportBand *DetailBand1;
    ReportDataField *Texto;
    ReportDataField *Sequencia;
};

// The instance while it lives.
extern TFormRel *FormRel;
