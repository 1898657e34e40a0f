#pragma once
#include "Controls.h"
#include "ViewerGames.h"
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>
#include <functional>

class BetListModel;
class BetListView;
class DrawNavigator;
class FieldBinder;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class RowSet;

// What every results and winners viewer shares: its range query on the main
// connection, the cells of its cards found by name or by Tag and text, the draw
// painting, the range lists with their stepping and lighting, the find, the sending,
// the help tips and the showing and closing rules. The game's row says what differs.
class ResultsViewer : public QWidget {
    Q_OBJECT
public:
    ~ResultsViewer() override;

    const Viewers::ViewerGame &game() const { return *m_game; }

    // The range query: its statement is replaced by the range routines.
    RowSet *IBQuery1;
    // The main data module's draw query of the game.
    RowSet *drawQuery() const;

    // A cell of the cards by name, letters compared without regard to case.
    QLineEdit *cell(const QString &name) const;
    // Every cell with the tag whose text is the token: lime when odd, red when even.
    void LightNumberCells(const QString &token, int tag);

    // The rows of a range query as the printouts read them.
    static std::unique_ptr<class ReportDataSource> rowsOf(const RowSet &set);

    static QColor windowColour();
    static void setCellColour(QLineEdit *cell, const QColor &background, const QColor &text);
    static void setCellColour(QLineEdit *cell, const QColor &background);

protected:
    ResultsViewer(const Viewers::ViewerGame &game, QWidget *owner);

    // Indexes the named cells; run once the cards are built.
    void indexCells();

    // Runs a handler's work; a failure ends it in the error box and the window goes on.
    static void guarded(const std::function<void()> &work);

    // --- showing and closing
    virtual void FormShow() = 0;
    virtual void FormClose();
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showMainControls();
    void reopenDataSets();

    // --- draw painting: every cell of the prefixes back to the window colour, then the
    // drawn columns of the current row in the odd or even colour.
    void paintDraw(const QStringList &prefixes, const QStringList &fields, const QColor &odd, const QColor &even);
    void resetCells(const QStringList &prefixes);
    void showCells(const QString &prefix, const QList<int> &numbers, bool visible);

    // --- range lists
    // The range boxes: the statement opened on the range query, the first
    // box ascending, the second descending, each on its first item.
    void fillRangeBoxes(const QString &statement, QComboBox *initial, QComboBox *final_);
    // The list emptied and the range query closed; the statement bound to the boxes'
    // whole numbers and opened; one line per row of the fields. A box that holds no
    // whole number ends it with the conversion message (list empty, query closed).
    void buildRangeList(BetListModel *list, const QString &statement, const QString &initial, const QString &final_,
                        const QStringList &fields, int trailing, const QVariantMap &more = {});
    // One line per row the range query holds now.
    void appendRangeRows(BetListModel *list, const QStringList &fields, int trailing);

    // What lighting a list's selection touches.
    struct Lighting {
        BetListModel *list = nullptr;
        QList<int> clearTags;
        int selectedTag = 1;
        QLabel *selectedLabel = nullptr;
        int nextTag = 0;
        QLabel *nextLabel = nullptr;
        QLabel *itemLabel = nullptr;
    };
    void lightSelection(const Lighting &l);

    enum class StepKind { Plain, Pair };
    // Steps a list; false after the "fewer than two lines" refusal (said unless quiet).
    bool stepList(BetListModel *list, int tag, StepKind kind, const std::function<void()> &click, bool quiet = false);

    // --- find, send, print, video
    void findContest(RowSet *set, const QString &key);
    void sendList(BetListModel *list);
    void printRange(Viewers::PrintLayout layout);
    void openVideo();

    // --- help tips ("Ajuda")
    void addHelpTip(QWidget *w, Viewers::TipRole role);
    void addHelpTip(QWidget *w, const QString &tip);
    void applyHelpTips(bool on);

    // --- building blocks
    Controls::SpeedButton *speedButton(const QString &name, const QString &text, QWidget *parent);
    BetListView *rangeListView(const QString &name, QWidget *parent);
    QComboBox *rangeBox(const QString &name, QWidget *parent);
    QLabel *label(const QString &name, const QString &text, QWidget *parent);
    // The drawn contest on its own tab: contest, date and numbers, tiers, other values.
    QWidget *winnersPage(FieldBinder *fields, const QString &namePrefix, const QStringList &numberFields,
                         const Viewers::Winners &winners, QWidget *parent, bool withContest = true);
    // Prize-edit styling of the bound edits of these fields.
    void styleEdits(const QList<QLineEdit *> &edits, const QStringList &keepSize = {});

private:
    const Viewers::ViewerGame *m_game;
    QHash<QString, QLineEdit *> m_cells;        // lower-case name
    QHash<int, QList<QLineEdit *>> m_tagged;
    QList<QPair<QPointer<QWidget>, QString>> m_tips;
    bool m_shown = false;
};
