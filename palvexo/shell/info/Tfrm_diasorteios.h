#pragma once
#include "Controls.h"
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>

// "Dia dos Sorteios das Loterias": the weekdays and times of each lottery's draws, and
// pictures of each game's prices, probabilities, prizes and pool rules.
class Tfrm_diasorteios : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_diasorteios(QWidget *owner = nullptr);

    void FormCreate();
    void Button1Click();

    QScrollArea *ScrollBox1;
    Controls::Button *Button1;
    QTabWidget *PageControl1;
    QTableWidget *StringGrid1;
    // Cells[col, row] of the grid.
    QString cell(int col, int row) const;
};
