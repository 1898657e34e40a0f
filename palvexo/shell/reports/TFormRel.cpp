/*
 * Lays out a fixed A4 portrait list report once, in the constructor. The page-header band carries
 * the title, page number, date and column headings, and the detail band holds two data fields that
 * print once a caller has bound them to a data set. The start-up registry holds the factory for
 * the hidden instance, and the global pointer follows that instance from the end of its
 * constructor to its destructor.
 */
#include "TFormRel.h"
#include "StartupRegistry.h"
#include <QPainter>

TFormRel *FormRel = nullptr;

namespace {

// Created hidden at start-up, kept until the program ends.
const Startup::Registrar registerTFormRel(Startup::TFormRel, "TFormRel", [] { return new TFormRel(); });

QFont arial(qreal points, bool bold = false)
{
    QFont f = Report::defaultFont();
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The small mark at the head of the page: a playslip with a few numbers marked.
QImage headerIcon()
{
    QImage img(31, 35, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    p.setBrush(QColor(235, 240, 255));
    p.drawRoundedRect(QRectF(1.5, 1.5, 28, 32), 3, 3);
    // Four rows of three circles; the last row marks two, so five of the twelve come out red.
    const bool marked[4][3] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, false, true}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(marked[r][c] ? QColor(200, 0, 0) : QColor(Qt::white));
            p.setPen(QPen(QColor(0, 0, 128), 0.8));
            // Steps of 8 across and 7 down keep the circles apart: the last one spans x 21 to 26
            // and y 26 to 31, inside the slip's border.
            p.drawEllipse(QRectF(5 + c * 8, 5 + r * 7, 5, 5));
        }
    return img;
}

} // namespace

TFormRel::TFormRel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormRel"));
    // Even if show() is called on this widget, no window appears on the screen.
    setAttribute(Qt::WA_DontShowOnScreen);

    QuickRep1 = new Report(this);
    QuickRep1->setObjectName(QStringLiteral("QuickRep1"));
    QuickRep1->setPageSize(QPageSize(QPageSize::A4));
    QuickRep1->setOrientation(QPageLayout::Portrait);
    QuickRep1->setMarginsMm(QMarginsF(10, 10, 10, 10));
    QuickRep1->setFont(Report::defaultFont());
    QuickRep1->setOptions({.firstPageHeader = true, .lastPageFooter = true, .printIfEmpty = true});

    TitleBand1 = QuickRep1->addBand(BandType::PageHeader, QStringLiteral("TitleBand1"), 80);
    TitleBand1->setColor(Qt::white);
    TitleBand1->setFrame({ReportFrame::All, 2, Qt::black});

    QRImage1 = TitleBand1->addImage(QStringLiteral("QRImage1"), 19, 14, 31, 35, headerIcon());

    QRLabel1 = TitleBand1->addLabel(QStringLiteral("QRLabel1"), 71, 8, QStringLiteral("Combina"));
    QRLabel1->setFont(arial(12, true));
    QRLabel1->setBackground(Qt::white);

    // The caption is only the label's own name until a caller sets the real title.
    LabelTitulo = TitleBand1->addLabel(QStringLiteral("LabelTitulo"), 73, 32, QStringLiteral("LabelTitulo"));

    QRExpr2 = TitleBand1->addExpression(QStringLiteral("QRExpr2"), 573, 6, [](const PrintContext &ctx) {
        return QStringLiteral("Folha:") + QString::number(ctx.pageNumber);
    });

    QRSysData2 = TitleBand1->addSystemData(QStringLiteral("QRSysData2"), 559, 29, ReportSystemData::Value::Date,
                                           QStringLiteral("Emissão:"));

    // The grey strip runs from y 57 to 79 in a band 80 high; both column headings sit on it at y
    // 59 and repeat its grey as their background.
    QRShape1 = TitleBand1->addShape(QStringLiteral("QRShape1"), 1, 57, 716, 22);
    QRShape1->setBrush(QColor(192, 192, 192));
    QRShape1->setPenWidth(0);

    LabelTexto = TitleBand1->addLabel(QStringLiteral("LabelTexto"), 5, 59, QStringLiteral("Combinação"));
    LabelTexto->setBackground(QColor(192, 192, 192));
    QRLabel3 = TitleBand1->addLabel(QStringLiteral("QRLabel3"), 101, 59, QStringLiteral("Sequência"));
    QRLabel3->setBackground(QColor(192, 192, 192));

    DetailBand1 = QuickRep1->addBand(BandType::Detail, QStringLiteral("DetailBand1"), 16);
    DetailBand1->setColor(Qt::white);

    Texto = DetailBand1->addDataField(QStringLiteral("Texto"), 8, 0, 70, 15);
    Texto->setFont(arial(8));
    Texto->setAlignment(Qt::AlignHCenter);

    // A long sequence wraps inside its one line; the line never grows.
    Sequencia = DetailBand1->addDataField(QStringLiteral("Sequencia"), 81, 0, 629, 15);
    Sequencia->setFont(arial(8));
    Sequencia->setWordWrap(true);

    FormRel = this;
}

TFormRel::~TFormRel()
{
    // Only the instance the pointer names clears it, so destroying an older one leaves a newer one
    // reachable.
    if (FormRel == this)
        FormRel = nullptr;
}
