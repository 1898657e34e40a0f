#pragma once
#include "Report.h"
#include <QStringList>
#include <QWidget>

// The printouts of the contests a results viewer holds in its range query: contest,
// draw date and drawn numbers, one contest a line, the count at the end. Nothing is
// set on them before a preview: each run reads the rows of the viewer instance that
// is open at that moment.

// What differs from game to game.
struct ResultListGame {
    QString viewer;            // the viewer's process-wide name (ResultViewers)
    QString gameName;          // as the player knows it, for the message
    QString title;
    QString contestField;
    QStringList numberFields;
};

// One result list: page header, column header, one line per contest, summary, page footer.
class ResultListReport : public Report {
    Q_OBJECT
public:
    ResultListReport(const ResultListGame &game, QObject *parent = nullptr);
    const ResultListGame &game() const { return m_game; }

private:
    // Takes the live viewer's rows; without a viewer, says so and prints nothing.
    void takeViewerRows(bool &print);

    ResultListGame m_game;
};

// A hidden window that only carries its report.
class ResultListWindow : public QWidget {
    Q_OBJECT
public:
    ResultListReport *QuickRep1;

protected:
    ResultListWindow(const ResultListGame &game, QWidget *parent);
};

class TfrmPrint6Pedras : public ResultListWindow {
    Q_OBJECT
public:
    explicit TfrmPrint6Pedras(QWidget *parent = nullptr);
    ~TfrmPrint6Pedras() override;
};

class TfrmPrint6Pedras_msena : public ResultListWindow {
    Q_OBJECT
public:
    explicit TfrmPrint6Pedras_msena(QWidget *parent = nullptr);
    ~TfrmPrint6Pedras_msena() override;
};

// The Dupla Sena second-draw list is a report of its own, without a window.
class Tfrmprint6pedras2sorteio_dplsena : public ResultListReport {
    Q_OBJECT
public:
    explicit Tfrmprint6pedras2sorteio_dplsena(QObject *parent = nullptr);
    ~Tfrmprint6pedras2sorteio_dplsena() override;
};

// The instances while they live.
extern TfrmPrint6Pedras *frmPrint6Pedras;
extern TfrmPrint6Pedras_msena *frmPrint6Pedras_msena;
extern Tfrmprint6pedras2sorteio_dplsena *frmprint6pedras2sorteio_dplsena;

namespace ResultListGames {
const ResultListGame &quina();
const ResultListGame &megaSena();
const ResultListGame &duplaSenaSecondDraw();
}
