#pragma once
#include "Controls.h"
#include "GroupStatistics.h"
#include "PreviousDraws.h"

#include <QDialog>
#include <QWidget>
#include <optional>

class QAction;
class QLabel;
class QListView;
class QMenu;
class QTreeView;
class GroupDetailDialog;

// The group occurrence window: takes groups (or a pool to form them from) from a group
// combiner and counts over a contest range in how many contests each was drawn whole.
// One design for TFEstatistica and its twin TFEstatistica_quina. The counting is
// Groups::OccurrenceRun; the lists are views over models of ours that make their texts
// from group indexes when shown.
//
// Callers, always in this order:
//   FEstatistica->ClearGroups();
//   FEstatistica->AddGroup({"01", "02"});   // per group; none in pool mode
//   FEstatistica->ShowGroupStatistics("Lotofacil", "");   // or the pool text
class GroupOccurrenceWindow : public QWidget {
    Q_OBJECT
public:
    explicit GroupOccurrenceWindow(const char *objectName, QWidget *parent = nullptr);
    ~GroupOccurrenceWindow() override;

    void ClearGroups();
    void AddGroup(const QStringList &numbers);
    void ShowGroupStatistics(const QString &gameName, const QString &pool);
    int BallsPerDraw() const;

    // Handlers.
    void btnIniciarClick();
    void spinFimChange();
    void lvGruposColumnClick(int column);
    // Sets up the group list's pop-up as it would show now.
    void lvGruposContextPopup();
    void lvConcursosClick();
    void lvConcursosContextPopup();
    void mnuCopiarClick();
    void lvGruposDblClick();

    // What the window holds, for the views and the detail dialog.
    const std::vector<Groups::TGrupo> &groups() const { return m_groups; }
    const std::vector<int> &rowOrder() const { return m_order; }
    const std::vector<int> &contestRows() const { return m_contests; }
    QString groupCell(int row, int column) const;
    QString contestCell(int row, int column) const;
    QStringList selectedContestGroups() const;
    QString GameName() const { return m_gameName; }
    int SourceMode() const { return m_sourceMode; }
    int SortColumn() const { return m_sortColumn; }

    // The dialog a double-click opens (the window's own).
    virtual GroupDetailDialog *detailDialog();

    static constexpr qint64 CopyLimitBytes = qint64(64) << 20;

    Controls::SpinEdit *spinInicio;
    Controls::SpinEdit *spinFim;
    QTreeView *lvGrupos;
    QTreeView *lvConcursos;
    QListView *lboxConcursos;
    QWidget *Panel1;
    QLabel *lbDezenasPesquisar;
    Controls::SpinEdit *SpinNumPedras;
    Controls::Button *btnIniciar;
    QMenu *popupGrupos;
    QAction *mnuConcursos;
    QMenu *popupConcursos;
    QAction *mnuCopiar;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    class GroupModel;
    class ContestModel;
    class LinesModel;
    QList<Groups::ContestDraw> readDraws(bool &ok) const;
    void resetLists();

    std::optional<Groups::PreviousDrawGame> m_game;
    QString m_gameName;
    QString m_poolText;
    int m_sourceMode = 1;
    int m_sortColumn = 1;
    int m_sortDirection = 1;
    bool m_counted = false;

    std::vector<Groups::TGrupo> m_groups;
    std::vector<int> m_order;
    std::vector<int> m_contests;
    std::vector<std::vector<int>> m_contestGroups;
    int m_shownContest = -1;

    GroupModel *m_groupModel;
    ContestModel *m_contestModel;
    LinesModel *m_linesModel;
    GroupDetailDialog *m_ownDetail = nullptr;
};

// "Estatísticas do grupo": with which other groups one group was drawn.
class GroupDetailDialog : public QDialog {
    Q_OBJECT
public:
    explicit GroupDetailDialog(const char *objectName, QWidget *parent = nullptr);
    ~GroupDetailDialog() override;

    // Fills and shows itself (non-modal) for group `index` of `groups`.
    void ShowGroupDetail(const QString &gameName, int index, const std::vector<Groups::TGrupo> &groups);

    int rowCount() const;
    QString cell(int row, int column) const;

    QLabel *lbNumVezes;
    QLabel *lbQteNaoSai;
    QLabel *lbUltimo;
    QTreeView *lvGrupos;
    Controls::Button *BitBtn1;

private:
    class Model;
    Model *m_model;
};

class TFEstatistica : public GroupOccurrenceWindow {
    Q_OBJECT
public:
    explicit TFEstatistica(QWidget *parent = nullptr);
    GroupDetailDialog *detailDialog() override;
};

class TFEstatistica_quina : public GroupOccurrenceWindow {
    Q_OBJECT
public:
    explicit TFEstatistica_quina(QWidget *parent = nullptr);
    GroupDetailDialog *detailDialog() override;
};

class TFEstatisticaGrupo : public GroupDetailDialog {
    Q_OBJECT
public:
    explicit TFEstatisticaGrupo(QWidget *parent = nullptr);
};

class TFEstatisticaGrupo_quina : public GroupDetailDialog {
    Q_OBJECT
public:
    explicit TFEstatisticaGrupo_quina(QWidget *parent = nullptr);
};

extern TFEstatistica *FEstatistica;
extern TFEstatistica_quina *FEstatistica_quina;
extern TFEstatisticaGrupo *FEstatisticaGrupo;
extern TFEstatisticaGrupo_quina *FEstatisticaGrupo_quina;
