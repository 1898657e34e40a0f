#pragma once
#include "PrintSetupHost.h"

#include <QWidget>

class BetListView;
class QLabel;
class QTabWidget;

// A minimal print setup window that holds the lines handed to it until the playslip
// printing windows are built: the list Listapostas on its page TabSheet3 and a count
// of the records of TabelaMemoria3. It prints nothing.
class PrintSetupStandIn : public QWidget, public PrintSetupHost {
    Q_OBJECT
public:
    PrintSetupStandIn(GameCode game, QWidget *owner);
    ~PrintSetupStandIn() override;

    GameCode game() const { return m_game; }

    QWidget *window() override { return this; }
    BetListModel &Listapostas() override;
    void clearTabelaMemoria3() override;
    void appendBlankTabelaMemoria3() override;
    int TabelaMemoria3RecordCount() const override { return m_records; }
    void showTabSheet3() override;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void showRecordCount();

    GameCode m_game;
    QTabWidget *m_pages;
    QWidget *TabSheet3;
    BetListView *m_list;
    QLabel *m_records_label;
    int m_records = 0;
};
