/*
 * Builds and runs the window that shows, for one chosen group of a partition, the number of draws
 * it shares with each other group. handOver is the way in: it takes the selected row of a
 * statistics window, has the cross window opened, passes it that window, the group and the contest
 * range, and then starts the count. ComboBox1Change does the counting, both for the hand-over and
 * for a later pick by the player, and reads the numbers and the group's own figures back from the
 * statistics window. It therefore does nothing until m_stats is set, or once that window is gone.
 */
#include "PartitionCross.h"
#include "Controls.h"
#include "CrossCounting.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "PartitionLayouts.h"
#include "PartitionStatistics.h"
#include "RowSet.h"
#include "SortedListView.h"
#include "TDM.h"
#include "ToolWindows.h"
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// One row per partition size, found by its first field, which has to match the kind's own name
// exactly. The texts are read as UTF-8. The two numbers are the fixed width and height of the
// window.
const PartitionCross::Member members[] = {
    {"Duque", "TfrmEstatPDGeralLotom", "Estatísticas Por Duque Individual Lotofácil", "Duque Para Consulta:",
     "Saiu com o Duque:", "O duque ", "O último concurso que saiu o duque ", 379, 420, true},
    {"Terno", "TfrmEstatPTIndLotom", "ESTAT. POR TERNO INDIV. DA LOTOFÁCIL", "Terno Para Consulta:", "Saiu com o Terno:",
     "O Terno ", "O último concurso que saiu o Terno ", 382, 408, true},
    {"Quadra", "TfrmEstatPQIndLotom", "ESTAT. POR QUADRA INDIV. DA LOTOFÁCIL", "Quadra Para Consulta:",
     "Saiu c/ a Quadra:", "A Quadra ", "O último concurso que saiu a Quadra ", 376, 407, false},
    {"Quina", "TfrmEstatPQuinaIndLotom", "ESTAT. POR QUINA  INDIV. DA LOTOFÁCIL", "Quina Para Consulta:",
     "Saiu c/ a Quina:", "A Quina ", "O último concurso que saiu a Quina ", 389, 408, false},
    {"Sena", "TfrmEstatPSenaIndLotom", "ESTAT. POR SENA  INDIV. DA LOTOFÁCIL", "Sena Para Consulta:", "Saiu c/ a Sena:",
     "A Sena ", "O último concurso que saiu a Sena ", 385, 414, false},
    {"Oitavo", "TfrmEstatPOitavoIndLotom", "ESTAT. POR OITAVO  INDIV. DA LOTOFÁCIL", "Oitavo Para Consulta:",
     "Saiu c/ o Oitavo:", "O Oitavo ", "O último concurso que saiu o oitavo", 374, 411, false},
    {"Nono", "TfrmEstatPNonoInd", "ESTAT. POR NONO  INDIV. DA LOTOFÁCIL", "Nono Para Consulta:", "Saiu c/ o Nono:",
     "O Nono ", "O último concurso que saiu o Nono", 384, 409, false},
    {"Doze", "TfrmEstatPDozeInd", "ESTAT. POR DOZE  INDIV. DA LOTOFÁCIL", "Doze Para Consulta:", "Saiu c/ o Doze:",
     "O Doze ", "O último concurso que saiu o Doze", 388, 407, false},
};

const QString Processing = QStringLiteral("Processando...");

QFrame *panel(QWidget *parent, QRect r)
{
    auto *p = new QFrame(parent);
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    p->setGeometry(r);
    return p;
}

// The name is set only when one is given. adjustSize fits the label to the text it has now, and a
// later setText does not widen it, so the labels that are rewritten get a fixed width from build.
QLabel *label(const QString &text, QWidget *parent, int left, int top, const char *name = nullptr)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    l->move(left, top);
    l->adjustSize();
    return l;
}

// The hourglass for the length of a count, whatever way it ends.
struct WaitCursor {
    // Qt stacks override cursors, so each set needs exactly one restore. Tying the pair to a scope
    // keeps them matched through early returns and exceptions.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Returns null when no row has the kind's name. The constructor dereferences the result at once,
// so a new partition size needs its row in the table before a window of it can be made.
const PartitionCross::Member *PartitionCross::member(const QString &kind)
{
    for (const Member &m : members)
        if (kind == QLatin1String(m.kind))
            return &m;
    return nullptr;
}

// Both the kind and the table row are held by reference, so the kind passed in must outlive the
// window.
PartitionCross::PartitionCross(const Partitions::Kind &kind, QWidget *owner)
    : QWidget(owner)
    , m_kind(kind)
    , m_member(*member(QString::fromUtf8(kind.kind)))
{
    setObjectName(QLatin1String(m_member.windowClass));
    build();
}

void PartitionCross::build()
{
    setWindowTitle(QString::fromUtf8(m_member.caption));
    setFixedSize(m_member.clientWidth, m_member.clientHeight);
    // The small dialog font of the design: the status line and the column titles fit.
    QFont small = font();
    // Caps the size at 8 points and never enlarges it: 9 becomes 8, while 7 stays 7.
    small.setPointSizeF(std::min<qreal>(small.pointSizeF(), 8));
    setFont(small);
    setAutoFillBackground(true);
    QPalette teal = palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));
    teal.setColor(QPalette::WindowText, QColor(255, 255, 255));
    // Child widgets inherit this palette, which is how the labels on the panels get their white
    // text.
    setPalette(teal);

    QFrame *top = panel(this, {8, 8, 345, 137});
    label(QString::fromUtf8(m_member.comboLabel), top, 8, 8, "Label4");
    ComboBox1 = new QComboBox(top);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(8, 24, 57, 22);
    for (int g = 1; g <= m_kind.groupCount(); ++g)
        ComboBox1->addItem(QString::number(g));
    // Adding the first item to an empty combo box selects it. Going back to -1 leaves the box
    // blank until handOver or the player chooses a group. Item index n - 1 stands for group n from
    // here on.
    ComboBox1->setCurrentIndex(-1);
    // Only the player's pick counts; a selection by code does not.
    connect(ComboBox1, &QComboBox::activated, this, ::guarded([this] { ComboBox1Change(); }));
    label(QStringLiteral("Concursos:"), top, 176, 8);
    label(QStringLiteral("De:"), top, 178, 29);
    Edit1 = new QLineEdit(top);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setGeometry(202, 24, 49, 22);
    label(QStringLiteral("Até:"), top, 260, 30);
    Edit2 = new QLineEdit(top);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    Edit2->setGeometry(285, 24, 49, 22);
    auto *result = new QGroupBox(QStringLiteral("Resultado da pesquisa: "), top);
    result->setObjectName(QStringLiteral("GroupBox1"));
    result->setGeometry(8, 48, 329, 81);
    Label1 = label(QStringLiteral("Inativo"), result, 8, 24, "Label1");
    Label2 = label(QString(), result, 8, 40, "Label2");
    Label3 = label(QString(), result, 8, 56, "Label3");
    // These labels start short or empty and later hold whole sentences, so their width cannot come
    // from the first text.
    for (QLabel *l : {Label1, Label2, Label3})
        l->setFixedWidth(316);

    QFrame *listPanel = panel(this, {8, 152, 217, 217});
    ListView1 = new SortedListView(QStringLiteral("ListView1"),
                                   {{QString::fromUtf8(m_member.groupColumn), 105},
                                    {QStringLiteral("Nº de Vezes:"), 75}},
                                   listPanel);
    ListView1->setGeometry(8, 8, 193, 201);
    // The row's numbers ride along in hidden columns.
    ListView1->setColumnCount(2 + m_kind.k);
    // Columns 0 and 1 are the visible ones. With k = 3 the list has five columns, and 2, 3 and 4
    // are hidden.
    for (int c = 2; c < 2 + m_kind.k; ++c)
        ListView1->setColumnHidden(c, true);
    ListView1->setBanding(QColor(255, 255, 255), QColor(0, 255, 255));

    QFrame *buttons = panel(this, {232, 152, 121, 217});
    auto button = [buttons](const char *name, const QString &text, int left, int top) {
        auto *b = new Controls::Button(text, buttons);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(left, top, 83, 57);
        b->setCursor(Qt::PointingHandCursor);
        b->setFlat(true);
        return b;
    };
    BitBtn2 = button("BitBtn2", QStringLiteral("LIMPAR"), 14, 8);
    BitBtn2->onClick = [this] { BitBtn2Click(); };
    BitBtn1 = button("BitBtn1", QStringLiteral("ÍMPRIMIR"), 15, 77);
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    Button1 = button("Button1", QStringLiteral("FECHAR"), 17, 147);
    Button1->onClick = [this] { Button1Click(); };

    QFrame *status = panel(this, {8, 376, 345, 25});
    Label7 = label(QString(), status, 8, 4, "Label7");
    Label7->setFixedWidth(330);
}

void PartitionCross::showEvent(QShowEvent *e)
{
    // A show event comes again after every hide, so m_shown limits the centring and the first
    // status line to the first one. The max with 0 keeps the frame's top left corner inside the
    // area when the area is smaller than the frame; in an area 800 wide, a frame 380 wide goes to
    // x = 210.
    atBoundary([&] {
        QWidget::showEvent(e);
        if (m_shown)
            return;
        m_shown = true;
        // Centred in the main window's client area when first shown.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            if (QMdiArea *area = sub->mdiArea())
                sub->move(std::max(0, (area->viewport()->width() - sub->width()) / 2),
                          std::max(0, (area->viewport()->height() - sub->height()) / 2));
        if (m_member.hasFormShow)
            FormShow();
    });
}

void PartitionCross::FormShow()
{
    RowSet *q = DM->ADOTabLotom15Pedras;
    // With no rows to read, the status line simply keeps the text it has.
    if (!q->isOpen() || q->isEmpty())
        return;
    // The contest named is the one in the last row, so this depends on the order in which the row
    // set delivers its rows.
    q->last();
    Label7->setText(QStringLiteral("Atualizado até o Concurso ") + QString::number(q->value(QStringLiteral("CONCURSO")).toInt()) +
                    QStringLiteral(". Sorteado em: ") +
                    q->value(QStringLiteral("DATASORTEIO")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
}

PartitionCross *PartitionCross::handOver(PartitionStatistics *stats)
{
    SortedListView *list = stats->list();
    const int row = list->selectedRow();
    // Without a selected row no window is opened, and the caller gets null.
    if (row < 0)
        return nullptr;
    const Partitions::Kind &k = stats->kind();
    // The window returned may be one that is already open, so everything below is set afresh on
    // each hand-over and not just after creation.
    auto *cross = qobject_cast<PartitionCross *>(
        ToolWindows::openOwned(QLatin1String(k.crossClass), [&k](QWidget *owner) { return create(k, owner); }, stats));
    if (!cross)
        return nullptr;
    // Has to come before ComboBox1Change, which returns at once without it. As a QPointer it turns
    // null by itself when the statistics window is destroyed.
    cross->m_stats = stats;
    cross->NumberBoxes = stats->geralList();
    // Characters two and three of the caption: the group number.
    const int n = list->text(row, 0).mid(1, 2).toInt();
    // A caption such as "X12" gives 12 and so index 11; "X3" gives 3 and index 2. A caption
    // without a number there gives 0 and index -1, which blanks the box and makes ComboBox1Change
    // return without counting.
    cross->ComboBox1->setCurrentIndex(n - 1);
    cross->Edit1->setText(stats->ComboBox1->currentText());
    cross->Edit2->setText(stats->ComboBox2->currentText());
    // Paints the new group and range right away, because the count below runs in this thread and
    // holds up the event loop until it ends.
    cross->repaint();
    cross->ComboBox1Change();
    // Written last, so it replaces the line FormShow may have put there when the window was first
    // shown. It is copied even if the count stopped on an error, since ComboBox1Change handles
    // that itself.
    cross->Label7->setText(stats->statusText());
    return cross;
}

void PartitionCross::ComboBox1Change()
{
    if (!m_stats)
        return;
    // A blank box converts to 0 and is turned away by the range check below.
    const int chosen = ComboBox1->currentText().toInt();
    if (chosen < 1 || chosen > m_kind.groupCount())
        return;
    WaitCursor wait;
    for (QLabel *l : {Label1, Label2, Label3}) {
        l->setText(Processing);
        // setText only schedules a paint, which would not happen before the count is over; repaint
        // draws the text now.
        l->repaint();
    }
    // Every group's row at "0" before the first query: a run that stops there (a range
    // that is no number, a failing query) leaves them so, under "Processando...".
    const std::array<int, 25> &numbers = m_stats->partitionNumbers();
    const QList<CrossCounting::Row> rows = CrossCounting::allRows(m_kind, numbers);
    ListView1->clearRows();
    for (const CrossCounting::Row &r : rows) {
        QStringList cells{r.caption, QStringLiteral("0")};
        for (int n : r.numbers)
            cells << QString::number(n);
        ListView1->addRow(cells);
    }
    try {
        const int initial = GroupCounting::toContest(Edit1->text());
        const int final_ = GroupCounting::toContest(Edit2->text());
        CrossCounting::DatabaseCounter counter(DM);
        const QList<int> mine = CrossCounting::chosenNumbers(m_kind, numbers, chosen);
        // The numbers of both groups go into one count per row. List row i has to be rows[i]
        // throughout, so nothing may be sorted or removed until the loop is done. The chosen
        // group's own row is counted as well and dropped afterwards.
        for (int i = 0; i < rows.size(); ++i)
            ListView1->setText(i, 1, QString::number(counter.count(mine + rows[i].numbers, initial, final_)));
    } catch (const std::exception &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        // Leaves the list as far as it got: if the third query fails, two rows have their counts
        // and the others still show "0". The chosen group's row stays in too, because its removal
        // comes later.
        return;
    }
    // Groups count from 1 and rows from 0, so group 3 is row 2.
    ListView1->removeRow(chosen - 1);
    ListView1->SortColumn = 0;
    // The chosen group's own figures, as the statistics window's list holds them.
    SortedListView *stats = m_stats->list();
    const QString caption = QString::fromUtf8(m_kind.rowLetter) + ComboBox1->currentText();
    // Looks the group up by caption because the statistics list can be in another order than the
    // groups. Its columns 1 to 3 supply the times drawn, the contests since and the last contest.
    // If no caption matches, the three labels keep the waiting text.
    for (int i = 0; i < stats->rowCount(); ++i) {
        if (stats->text(i, 0) != caption)
            continue;
        const QString n = ComboBox1->currentText(), subject = QString::fromUtf8(m_member.subject);
        Label1->setText(subject + n + QStringLiteral(" já saiu ") + stats->text(i, 1) + QStringLiteral(" vezes."));
        Label2->setText(subject + n + QStringLiteral(" não sai a ") + stats->text(i, 2) + QStringLiteral(" concursos."));
        Label3->setText(QString::fromUtf8(m_member.lead) + n + QStringLiteral(" foi o ") + stats->text(i, 3));
        break;
    }
}

void PartitionCross::ListView1ColumnClick(int column)
{
    ListView1->sortBy(column);
}

void PartitionCross::BitBtn1Click()
{
    PartitionLayouts::printCross(this);
}

// The chosen group, the range and the link to the statistics window stay, so picking a group again
// fills the window anew.
void PartitionCross::BitBtn2Click()
{
    Label1->setText(QStringLiteral("Inativo"));
    Label2->clear();
    Label3->clear();
    ListView1->clearRows();
}

void PartitionCross::Button1Click()
{
    // Closes the frame around this widget, not the widget alone.
    ToolWindows::frameOf(this)->close();
}

// Not registered by name: only their statistics window opens them.
#define CROSS_CLASS(Name, Kind)                                                                                        \
    Name::Name(QWidget *owner)                                                                                         \
        : PartitionCross(*Partitions::byKind(QStringLiteral(Kind)), owner)                                             \
    {                                                                                                                  \
    }
// Each class fixes its own kind. The name must be known to Partitions::byKind, whose result is
// dereferenced unchecked, and must also have a row in the table at the top.
CROSS_CLASS(TfrmEstatPDGeralLotom, "Duque")
CROSS_CLASS(TfrmEstatPTIndLotom, "Terno")
CROSS_CLASS(TfrmEstatPQIndLotom, "Quadra")
CROSS_CLASS(TfrmEstatPQuinaIndLotom, "Quina")
CROSS_CLASS(TfrmEstatPSenaIndLotom, "Sena")
CROSS_CLASS(TfrmEstatPOitavoIndLotom, "Oitavo")
CROSS_CLASS(TfrmEstatPNonoInd, "Nono")
CROSS_CLASS(TfrmEstatPDozeInd, "Doze")
#undef CROSS_CLASS

PartitionCross *PartitionCross::create(const Partitions::Kind &kind, QWidget *owner)
{
    const QString k = QString::fromUtf8(kind.kind);
    if (k == QLatin1String("Duque")) return new TfrmEstatPDGeralLotom(owner);
    if (k == QLatin1String("Terno")) return new TfrmEstatPTIndLotom(owner);
    if (k == QLatin1String("Quadra")) return new TfrmEstatPQIndLotom(owner);
    if (k == QLatin1String("Quina")) return new TfrmEstatPQuinaIndLotom(owner);
    if (k == QLatin1String("Sena")) return new TfrmEstatPSenaIndLotom(owner);
    if (k == QLatin1String("Oitavo")) return new TfrmEstatPOitavoIndLotom(owner);
    if (k == QLatin1String("Nono")) return new TfrmEstatPNonoInd(owner);
    // Doze has no test of its own, so a kind with a name not listed above would get this window as
    // well.
    return new TfrmEstatPDozeInd(owner);
}
