// The composite combiner's bulk marking tools, pad layouts, pad help and the small pad
// and box tools; built only for a member whose configuration carries marking tables.
#include "CompositeCombiner.h"
#include "CombinerWindowKit.h"
#include "DataModuleConnection.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "CellGrid.h"
#include "CompositeBoxes.h"
#include "Database.h"
#include "DialogService.h"
#include "Games.h"
#include "GuardedApplication.h"
#include "NumberPad.h"
#include "Random.h"
#include "RowPickDialog.h"
#include "RowSet.h"
#include "TDM.h"
#include "TFAnteriores.h"
#include "Utf8.h"

#include <QComboBox>
#include <QRadioButton>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

namespace {

// Looks a dialog up by the class name kept in the configuration. A null or unknown name gives
// nullptr, and a known name gives whatever its global pointer holds, so askEveryRowCount tests the
// result before using it.
RowPickDialog *rowPickDialog(const char *className)
{
    // The null test comes first because strcmp on a null pointer is undefined.
    const auto is = [className](const char *name) { return className && std::strcmp(className, name) == 0; };
    if (is("Tfrm_pedra2_linha"))
        return frm_pedra2_linha;
    if (is("Tfrm_pedra3_linha_lotofacil"))
        return frm_pedra3_linha_lotofacil;
    if (is("Tfrm_pedra_linha_megasena"))
        return frm_pedra_linha_megasena;
    if (is("Tfrm_pedra_linha_quina"))
        return frm_pedra_linha_quina;
    if (is("Tfrm_pedra_linha_duplasena"))
        return frm_pedra_linha_duplasena;
    if (is("Tfrm_pedra_linha_lotomania"))
        return frm_pedra_linha_lotomania;
    return nullptr;
}

// Enter on a typed contest runs the choice (the list's own activation is not used then).
class EnterFilter : public QObject {
public:
    // The parent owns the filter, so one created for ComboBox5 goes away together with the combo
    // box.
    EnterFilter(std::function<void()> onEnter, QObject *parent)
        : QObject(parent)
        , m_onEnter(std::move(onEnter))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            // Qt reports the main key as Key_Return and the keypad key as Key_Enter; both count.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                atBoundary(m_onEnter);
                // Returning true swallows the key press. The line edit never sees it, so the combo
                // box cannot answer the same Enter with a second choice.
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> m_onEnter;
};

// Our help picture: a question mark on a small yellow card.
QPixmap helpPicture()
{
    QPixmap p(40, 40);
    // A new QPixmap has undefined content, so the corners outside the rounded card must be cleared
    // before painting.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(255, 244, 160));
    g.setPen(QPen(QColor(120, 100, 0), 2));
    // The pen is 2 wide and centred on the edge, so a rectangle from 2 to 38 paints from 1 to 39
    // and its outline is not cut off by the 40 pixel picture.
    g.drawRoundedRect(QRectF(2, 2, 36, 36), 6, 6);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(26);
    g.setFont(f);
    g.setPen(QColor(30, 60, 160));
    g.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, QStringLiteral("?"));
    return p;
}

} // namespace

// ------------------------------------------------------------------ building

void CompositeCombiner::buildMarkingTools()
{
    // Dereferenced without a test: this may run only for a configuration whose marking is set.
    const Groups::CompositeMarking &m = *m_config->marking;
    auto add = [this](const char *name, const char *caption, QWidget *parent, std::function<void()> h) {
        return command(QLatin1String(name), utf8(caption), parent, [h] { h(); });
    };

    // The pad panel: buttons placed by the layouts, the quadra labels, the picture and
    // the two layout radios (which share the panel with the matrices' radio).
    delete m_padButtons->layout();
    // With its layout gone, the panel no longer places its buttons, and the positions set by
    // ApplyPadLayout hold. The size is the maximum over all three layouts, so switching between
    // them needs no resize. A button at x = 100 that is 30 wide asks for 130, and the panel gets
    // 134 with the margin of 4.
    int width = 0, height = 0;
    for (Groups::PadLayout l : {Groups::PadLayout::Opening, Groups::PadLayout::Rows, Groups::PadLayout::Quadras})
        for (int n = 1; n <= m_config->numberCount; ++n)
            if (auto spot = Groups::PadButtonSpot(m, l, n, m_config->padColumns)) {
                width = qMax(width, spot->x() + m.buttonWidth);
                height = qMax(height, spot->y() + m.buttonHeight);
            }
    for (const Groups::LabelSpot &s : m.quadraLabels) {
        auto *l = new QLabel(QLatin1String(s.caption), m_padButtons);
        l->setObjectName(QLatin1String(s.name));
        l->move(s.left, s.top);
        // Must precede the use of l->width() below, which would otherwise give the default size
        // and not that of the caption.
        l->adjustSize();
        // Labels go behind the buttons, so that where the two overlap the button is seen and gets
        // the click.
        l->lower();
        l->hide();
        width = qMax(width, s.left + l->width());
        quadraLabels << l;
    }
    m_padButtons->setFixedSize(width + 4, height + 4);
    Image3 = new QLabel(m_padButtons);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setPixmap(helpPicture());
    Image3->setGeometry(4, 4, 40, 40);
    Image3->setCursor(Qt::WhatsThisCursor);
    // Without tracking, Qt sends move events only while a mouse button is held, and the help would
    // not appear on merely pointing at the picture.
    Image3->setMouseTracking(true);
    Image3->installEventFilter(this);
    Image3->hide();
    // Called once the labels are in quadraLabels, because it sets their visibility as well as the
    // button positions.
    ApplyPadLayout(Groups::PadLayout::Opening);

    auto *layoutColumn = new QVBoxLayout;
    rb_linhas = new Controls::RadioButton(QStringLiteral("Formação"), PanelContem);
    rb_linhas->setObjectName(QStringLiteral("rb_linhas"));
    rb_linhas->setChecked(true);   // at design: no handler runs
    rb_linhas->onClick = [this] { rb_linhasClick(); };
    rb_par = new Controls::RadioButton(QStringLiteral("Formação "), PanelContem);
    rb_par->setObjectName(QStringLiteral("rb_par"));
    rb_par->onClick = [this] { rb_parClick(); };
    layoutColumn->addWidget(rb_linhas);
    layoutColumn->addWidget(rb_par);
    if (auto *pl = qobject_cast<QHBoxLayout *>(PanelContem->layout())) {
        pl->insertLayout(1, layoutColumn);
        // Works only after insertLayout, since setAlignment looks for the given layout among the
        // items already inside pl.
        pl->setAlignment(layoutColumn, Qt::AlignTop);
    }

    // The marking panel of pool mode.
    auto *al = qobject_cast<QGridLayout *>(pnlAuxSorteio->layout());
    spb_anteriores = add("spb_anteriores", "Marcar Anteriores", pnlAuxSorteio, [this] { spb_anterioresClick(); });
    SpeedButton19 = add("SpeedButton19", "Marcação por Linhas", pnlAuxSorteio, [this] { SpeedButton19Click(); });
    SpeedButton190 = add("SpeedButton190", "Espelho Par", pnlAuxSorteio, [this] { SpeedButton190Click(); });
    SpeedButton191 = add("SpeedButton191", "Espelho Impar", pnlAuxSorteio, [this] { SpeedButton191Click(); });
    // Read once before anything is added, because each addWidget in a new row raises rowCount.
    // With three rows in place, the first pair of buttons goes to row 3 and the second to row 4.
    const int row = al->rowCount();
    al->addWidget(spb_anteriores, row, 0);
    al->addWidget(SpeedButton19, row, 1);
    al->addWidget(SpeedButton190, row + 1, 0);
    al->addWidget(SpeedButton191, row + 1, 1);

    // The filling-mode box: "Espelho".
    if (auto *gl = qobject_cast<QGridLayout *>(gboxMontagemGrupos->layout())) {
        btn_espelho = add("btn_espelho", "Espelho", gboxMontagemGrupos, [this] { btn_espelhoClick(); });
        // The last existing row is used, first column; no new row is made.
        gl->addWidget(btn_espelho, gl->rowCount() - 1, 0);
    }

    // Under the builders: the corner strip; then the panels always shown.
    const int at = qMax(0, m_middle->count() - 1);   // before the closing stretch
    auto *panel1 = new QWidget(TabConfigs);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto *p1 = new QHBoxLayout(panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    SpeedButton196 = new Controls::SpeedButton(panel1);
    SpeedButton196->setObjectName(QStringLiteral("SpeedButton196"));
    SpeedButton196->setFixedSize(169, 14);
    SpeedButton196->setAutoRaise(true);
    SpeedButton196->onClick = [this] { SpeedButton196Click(); };
    p1->addWidget(SpeedButton196);
    p1->addStretch();

    auto *panel4 = new QWidget(TabConfigs);
    panel4->setObjectName(QStringLiteral("Panel4"));
    auto *p4 = new QHBoxLayout(panel4);
    p4->setContentsMargins(0, 0, 0, 0);
    btnMarcarRestantes = add("btnMarcarRestantes", "Marcar Restantes", panel4, [this] { btnMarcarRestantesClick(); });
    btnMarcarRestantes->hide();
    p4->addWidget(btnMarcarRestantes);
    p4->addStretch();

    auto *pnlBottom = new QWidget(TabConfigs);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto *pb = new QGridLayout(pnlBottom);
    pb->setContentsMargins(0, 0, 0, 0);
    SpeedButton23 = add("SpeedButton23", "Marcação por Quadras", pnlBottom, [this] { SpeedButton23Click(); });
    pb->addWidget(SpeedButton23, 0, 0);
    ComboBox5 = new QComboBox(pnlBottom);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    ComboBox5->setEditable(true);
    // A typed contest number is only looked up; it must not become an item of the list.
    ComboBox5->setInsertPolicy(QComboBox::NoInsert);
    ComboBox5->setMinimumWidth(90);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // filling or resetting the list in loadContests starts no lookup.
    connect(ComboBox5, &QComboBox::activated, this, guarded([this](int index) { ComboBox5Choose(ComboBox5->itemText(index)); }));
    ComboBox5->lineEdit()->installEventFilter(
        new EnterFilter([this] { ComboBox5Choose(ComboBox5->currentText()); }, ComboBox5));
    pb->addWidget(ComboBox5, 0, 1);
    edt_resultado = new QLineEdit(pnlBottom);
    edt_resultado->setObjectName(QStringLiteral("edt_resultado"));
    edt_resultado->setReadOnly(true);
    // At most 35 typed characters; a QLineEdit length limit would also cut the 45
    // characters of a contest written by code, so the limit is on typing only.
    edt_resultado->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\s\\S]{0,35}")), edt_resultado));
    QFont bold = edt_resultado->font();
    bold.setFamily(QStringLiteral("Arial"));
    bold.setBold(true);
    edt_resultado->setFont(bold);
    // Room for fifteen two-digit numbers, each with its blank, plus 12 pixels for the frame and
    // margins.
    edt_resultado->setMinimumWidth(edt_resultado->fontMetrics().horizontalAdvance(QStringLiteral("00 ")) * 15 + 12);
    pb->addWidget(edt_resultado, 1, 0, 1, 2);

    // All three go in at the same index, each pushing the earlier ones down, so they end up in
    // reverse order. With at = 4: panel1 at 4, panel4 at 5, pnlBottom at 6, and the former item 4
    // at 7.
    m_middle->insertWidget(at, pnlBottom);
    m_middle->insertWidget(at, panel4);
    m_middle->insertWidget(at, panel1);

    // "Regiões Mágicas".
    tabregiaomagica = PageControl2->findChild<QWidget *>(QStringLiteral("tabregiaomagica"));
    auto *rl = new QGridLayout(tabregiaomagica);
    for (int i = 0; i < int(m.regions.size()); ++i) {
        const Groups::MagicRegion &r = m.regions[size_t(i)];
        // The handler keeps the index and not a reference to r; spbRegionClick looks the region up
        // again in the configuration.
        auto *b = add(r.button, r.caption, tabregiaomagica, [this, i] { spbRegionClick(i); });
        b->setToolTip(utf8(r.tip));
        regionButtons << b;
        // Two buttons to a row: index 5 goes to row 2, column 1.
        rl->addWidget(b, i / 2, i % 2);
    }
    // The stretch goes to the first row below the buttons. Five regions fill rows 0 to 2, and (5 +
    // 1) / 2 = 3 is the empty row that takes the spare height.
    rl->setRowStretch(int(m.regions.size() + 1) / 2, 1);

    // "Completar e Ganhar": its anchor radio.
    tab_completareganhar = PageControl2->findChild<QWidget *>(QStringLiteral("tab_completareganhar"));
    auto *cl = new QVBoxLayout(tab_completareganhar);
    RadioButton16 = new Controls::RadioButton(utf8("Ãncora"), tab_completareganhar);
    RadioButton16->setObjectName(QStringLiteral("RadioButton16"));
    RadioButton16->setChecked(true);   // at design
    RadioButton16->onClick = [this] { RadioButton16Click(); };
    cl->addWidget(RadioButton16);
    cl->addStretch();

    // The Jogos page: box 1's tools and the move to box 2.
    if (auto *gl = qobject_cast<QVBoxLayout *>(TabJogos->layout())) {
        auto *tools = new QHBoxLayout;
        SpeedButton192 = add("SpeedButton192", "Acertar Números", TabJogos, [this] { SpeedButton192Click(); });
        cb_acertarnumeros = new Controls::CheckBox(utf8("Acerta Números"), TabJogos);
        cb_acertarnumeros->setObjectName(QStringLiteral("cb_acertarnumeros"));
        SpeedButton189 = add("SpeedButton189", "jogos cx1 x cx2", TabJogos, [this] { SpeedButton189Click(); });
        // At least 33 wide, and wider when the caption in the current font needs it.
        SpeedButton189->setFixedSize(qMax(33, SpeedButton189->fontMetrics().horizontalAdvance(SpeedButton189->text()) + 8),
                                     33);
        SpeedButton189->setAutoRaise(true);
        tools->addWidget(SpeedButton192);
        tools->addWidget(cb_acertarnumeros);
        tools->addWidget(SpeedButton189);
        tools->addStretch();
        gl->insertLayout(1, tools);
    }
}

// The contests of the draw table, ascending, as the list's items.
void CompositeCombiner::loadContests()
{
    // Cleared before the query, so a database error leaves an empty list and not an outdated one.
    ComboBox5->clear();
    const GameInfo &g = gameInfo(m_config->game);
    try {
        RowSet table(QStringLiteral("ADOTable1"), [] { return Groups::DataModuleConnection(); },
                     QStringLiteral("SELECT * FROM ") + g.drawTableName() + QStringLiteral(" ORDER BY ")
                         + g.contestColumnName() + QLatin1Char(' '));
        table.open();
        const int key = table.fieldIndex(g.contestColumnName());
        QStringList items;
        items.reserve(table.recordCount());
        for (int r = 0; r < table.recordCount(); ++r)
            items << table.row(r).value(key).toString();
        ComboBox5->addItems(items);
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
    // Filling an empty combo box makes its first item current; this undoes that, so no contest
    // appears chosen at the start.
    ComboBox5->setCurrentIndex(-1);
}

// ------------------------------------------------------------------ marking

void CompositeCombiner::spb_anterioresClick()
{
    if (m_building)
        return;
    // The grids are redrawn only when the call reports true.
    if (Groups::countersOf(*this).markFromPreviousDraws(gameItem()))
        syncGrids();
}

// Reads one contest's numbers into edt_resultado, from which ComboBox5Select later marks them.
// False means that the contest was not found or the database failed; the user has then been told,
// and ComboBox5Choose leaves the pad alone.
bool CompositeCombiner::ComboBox5Click(const QString &contestText)
{
    // These values stand for a member that lists no contest draws: the first draw, sorted.
    int draw = 1;
    bool sorted = true;
    if (!m_config->contestDraws.empty()) {
        const Groups::CompositeContestDraw *chosen = nullptr;
        // A radio this window does not have is passed over before its control is asked for. There
        // is no break, so if several were checked the last one in the list would win.
        for (const Groups::CompositeContestDraw &d : m_config->contestDraws)
            if (m_names->has(QLatin1String(d.radio))
                && m_names->control<QRadioButton>(QLatin1String(d.radio))->isChecked())
                chosen = &d;
        if (!chosen)
            return true;   // no draw chosen: nothing read, the selection only frees the pad
        draw = chosen->draw;
        sorted = chosen->sorted;
    }
    edt_resultado->clear();
    // Shows the message and yields false, so that each failing check can simply return its result.
    const auto notFound = [&contestText] {
        Dialogs::showMessage(utf8("O concurso ") + contestText + utf8(" não foi encontrado no banco de dados"));
        return false;
    };
    bool ok = false;
    const int contest = contestText.trimmed().toInt(&ok);
    // Empty text, "12a", 0 and negative numbers end here without a query; " 12 " passes as 12
    // because of the trimming.
    if (!ok || contest <= 0)
        return notFound();
    const GameInfo &g = gameInfo(m_config->game);
    QStringList items;
    try {
        RowSet row(QStringLiteral("ADOTable1"), [] { return Groups::DataModuleConnection(); },
                   QStringLiteral("SELECT * FROM ") + g.drawTableName() + QStringLiteral(" WHERE ")
                       + g.contestColumnName() + QStringLiteral(" = :contest"));
        // The number is bound as a parameter; only the table and column names, which come from
        // gameInfo, are joined into the SQL text.
        row.setParam(QStringLiteral("contest"), contest);
        row.open();
        if (row.isEmpty())
            return notFound();
        for (const QString &column : g.numberColumns(draw)) {
            const QVariant v = row.value(column);
            bool isNumber = false;
            const int n = v.toInt(&isNumber);
            // Null is tested separately, because a null value may still convert to 0 and would
            // then be listed as "00".
            if (v.isNull() || !isNumber)
                continue;   // a damaged ball is left out
            // The leading zero makes the text sort below agree with number order: as plain text
            // "10" would come before "7", but "07" comes before "10".
            items << (n >= 0 && n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n));
        }
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return false;
    }
    // Without sorting, the numbers stay in the order of the columns. Sorted, 23, 4 and 7 become
    // "04 07 23 ", with a blank after the last one too.
    if (sorted)
        std::stable_sort(items.begin(), items.end(),
                         [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QString text;
    for (const QString &i : std::as_const(items))
        text += i + QLatin1Char(' ');
    edt_resultado->setText(text);
    return true;
}

// Replaces the whole marking of the pad: every number is freed first, then those in edt_resultado
// become Pool. The field is the only link to ComboBox5Click, so it must be filled before this
// runs.
void CompositeCombiner::ComboBox5Select()
{
    for (int n = 1; n <= m_pad.NumberCount(); ++n)
        m_pad.SetNumberState(n, Groups::CombinerPad::Free);
    for (const QString &item : Groups::SplitByDelimiter(QLatin1Char(' '), edt_resultado->text())) {
        bool ok = false;
        const int n = item.toInt(&ok);
        // Pieces that are not numbers, such as an empty one after the closing blank, fail the
        // conversion and are skipped.
        if (ok)
            SetNumberState(n, Groups::CombinerPad::Pool);   // outside 1 … N: ignored
    }
    syncGrids();
}

// Common path for a list choice and for Enter on a typed number. The pad is touched only after the
// lookup returned true, so a wrong number does not cost the user the present marks.
void CompositeCombiner::ComboBox5Choose(const QString &contestText)
{
    if (m_building)
        return;
    if (ComboBox5Click(contestText))
        ComboBox5Select();
}

void CompositeCombiner::spbRegionClick(int index)
{
    // The index is checked before it is used on the vector, so a call from elsewhere with a bad
    // index does nothing.
    if (m_building || index < 0 || index >= int(m_config->marking->regions.size()))
        return;
    // Adds to what is already marked; no number is freed first, so several regions can be
    // combined.
    for (int n : m_config->marking->regions[size_t(index)].numbers)
        SetNumberState(n, Groups::CombinerPad::Pool);
}

// Prepares and runs the dialog for the two random marking commands. It returns nullptr for an
// unknown dialog name as well as for a dialog not accepted, so callers need a single test and read
// the counts only from a confirmed dialog.
RowPickDialog *CompositeCombiner::askEveryRowCount(const char *dialog)
{
    RowPickDialog *d = rowPickDialog(dialog);
    if (!d)
        return nullptr;
    // The dialog is a shared global object, so the controls needed here are shown on each call,
    // whatever state an earlier use left them in.
    d->perRow->show();
    d->equal->show();
    for (int r = 2; r <= 5; ++r)
        if (Controls::SpinEdit *s = d->rowSpin(r))
            s->show();
    // Runs before the dialog opens, and nothing here reverses it when the dialog is then closed
    // without an answer.
    btnDesmarcarTodasClick();
    // Closed by the close box, the dialog answered nothing (its last confirmation is stale).
    if (d->exec() != QDialog::Accepted)
        return nullptr;
    return d;
}

void CompositeCombiner::SpeedButton19Click()
{
    if (m_building)
        return;
    RowPickDialog *d = askEveryRowCount(m_config->marking->rowDialog);
    if (!d)
        return;
    Random::OneReseedScope once;
    const auto &rows = m_config->marking->rows;
    for (int r = 1; r <= int(rows.size()); ++r) {
        // In pick mode 1 every row gets the same common count, otherwise each row its own. The
        // dialog counts rows from 1 and the vector from 0, so row 3 uses rows[2].
        const int k = d->PickMode() == 1 ? d->CommonCount() : d->RowCount(r);
        for (int n : Groups::PickDistinct(rows[size_t(r - 1)], k))
            m_pad.SetNumberState(n, Groups::CombinerPad::Pool);
    }
    // One refresh after all rows, since the loop changes only the pad.
    syncGrids();
}

void CompositeCombiner::SpeedButton23Click()
{
    if (m_building)
        return;
    RowPickDialog *d = askEveryRowCount(m_config->marking->quadraDialog);
    if (!d)
        return;
    Random::OneReseedScope once;
    const auto &quadras = m_config->marking->quadras;
    // Same scheme as the rows, but each quadra always takes its own count; the pick mode is not
    // asked.
    for (int q = 1; q <= int(quadras.size()); ++q)
        for (int n : Groups::PickDistinct(quadras[size_t(q - 1)], d->RowCount(q)))
            m_pad.SetNumberState(n, Groups::CombinerPad::Pool);
    syncGrids();
}

void CompositeCombiner::btn_espelhoClick()
{
    if (m_building)
        return;
    Groups::MirrorToPool(m_pad);
    syncGrids();
}

void CompositeCombiner::btnMarcarRestantesClick()
{
    if (m_building)
        return;
    Groups::MarkRemaining(m_pad);
    syncGrids();
}

void CompositeCombiner::ApplyPadLayout(Groups::PadLayout layout)
{
    // Needs the marking tables, like buildMarkingTools, which applies the first layout.
    const Groups::CompositeMarking &m = *m_config->marking;
    for (int n = 1; n <= m_config->numberCount; ++n)
        if (Controls::SpeedButton *b = m_padButtons->button(n))
            if (auto spot = Groups::PadButtonSpot(m, layout, n, m_config->padColumns))
                b->move(*spot);
    // The quadra labels belong to one layout only and are hidden for the other two.
    for (QLabel *l : std::as_const(quadraLabels))
        l->setVisible(layout == Groups::PadLayout::Quadras);
}

// ------------------------------------------------------------------ pad help

QString CompositeCombiner::padPictureMessage()
{
    return utf8("Clique em um dos Botões para Escolher um Número \r\npara jogar, manualmente ou automáticamente.");
}

// An empty result means there is no text here for that control, or that the member has no marking
// tables.
QString CompositeCombiner::markingHelpText(const QString &controlName) const
{
    if (!m_config->marking)
        return QString();
    if (controlName == QLatin1String("btn_espelho"))
        return utf8("Clicando neste botão você marcará todas   \r\nas pedras que estão desmarcadas ou vice e versa. ");
    if (controlName == QLatin1String("spb_anteriores"))
        return utf8("Clicando neste botão você terá acesso   \r\na uma nova forma de efetuar seus jogos . ");
    return QString();
}

void CompositeCombiner::showPadPicture()
{
    // Image3 exists only once buildMarkingTools has run.
    if (!Image3)
        return;
    Image3->setVisible(ajuda->isChecked());
    // The picture shares its parent with the pad buttons and has to be lifted above those it
    // overlaps.
    if (Image3->isVisible())
        Image3->raise();
    // Arms the message for the next pointer move; Image3MouseMove uses it up.
    m_pictureArmed = true;
}

void CompositeCombiner::Image3MouseMove()
{
    // Once per entry of the pointer: a message box on every move could not be left.
    if (!m_pictureArmed)
        return;
    // Disarmed before the message and not after it: the box runs its own event loop, and a move
    // arriving meanwhile would open another one.
    m_pictureArmed = false;
    Dialogs::showMessage(padPictureMessage());
}

// ------------------------------------------------------------------ pad and box tools

void CompositeCombiner::MirrorParity(Groups::Parity parity)
{
    if (m_building)
        return;
    // Everything from the earlier grouping is reset first, cells, spins and count text, so that
    // the mirror starts from empty grids.
    m_pad.grids().clearCells();
    syncGrids();
    spinFixas->setValue(0);
    spinNrPedras->setValue(0);
    spinNrGrupos->setValue(0);
    spinDezenasPorJogo->setValue(0);
    m_pad.setCountText(QString());
    // The qualifier is required: inside this method the plain name finds the member function, not
    // the free one that changes the pad.
    Groups::MirrorParity(m_pad, parity);
    // Unless the configuration asks for a recount, the count text stays empty after the mirror.
    if (m_config->parityMirrorRecounts)
        m_pad.setCountText(Groups::CombinerPad::countText(m_pad.MarkedNumberCount()));
    syncGrids();
}

void CompositeCombiner::SpeedButton196Click()
{
    static const int corners[] = {1, 2, 6, 4, 5, 10, 16, 21, 22, 20, 24, 25};
    // Goes through each button's Click, not through the pad state, and in the order of the table;
    // numbers without a button are skipped.
    for (int n : corners)
        if (Controls::SpeedButton *b = m_padButtons->button(n))
            b->Click();
}

QByteArray CompositeCombiner::NormalizeLineNumbers(QByteArrayView line) const
{
    // The check box is missing when the Jogos page did not have the expected layout; that counts
    // as unticked.
    return Groups::NormalizeLineNumbers(line, cb_acertarnumeros && cb_acertarnumeros->isChecked());
}

void CompositeCombiner::SpeedButton192Click()
{
    if (m_building)
        return;
    Groups::NormalizeBoxLines(box(1), cb_acertarnumeros && cb_acertarnumeros->isChecked());
}

void CompositeCombiner::MoveBox(int from, int to)
{
    // Boxes are numbered from 1 to boxCount(). Moving a box onto itself is refused along with
    // numbers out of range.
    if (m_building || from < 1 || to < 1 || from > boxCount() || to > boxCount() || from == to)
        return;
    BetListModel &source = box(from);
    BetListModel &target = box(to);
    source.setSorted(true);
    target.setSorted(false);
    // MoveSelectedLines works on the selection, so selecting everything just before it is what
    // moves the whole box.
    source.selectAll();
    MoveSelectedLines(source, target);
    GameCountText(to);
}

void CompositeCombiner::SpeedButton189Click()
{
    MoveBox(1, 2);
}

void CompositeCombiner::registerAnchoredPreset(Controls::RadioButton *radio)
{
    // Null is ignored and a radio already listed is not added again, so registering twice does no
    // harm.
    if (radio && !m_anchored.contains(radio))
        m_anchored << radio;
}

void CompositeCombiner::RadioButton16Click()
{
    spinFixas->show();
    spinFixas->setValue(0);
    // The casts give the braced list one common element type; with mixed pointer types the loop
    // would not compile.
    for (QWidget *w : {static_cast<QWidget *>(spinNrPedras), static_cast<QWidget *>(spinNrGrupos),
                       static_cast<QWidget *>(spinDezenasPorJogo), static_cast<QWidget *>(gridGrupos),
                       static_cast<QWidget *>(gridFixas)})
        w->show();
    for (const char *name : {"sbxFixas", "sbxGrupos", "Label5", "Label4"})
        if (auto *w = TabConfigs->findChild<QWidget *>(QLatin1String(name)))
            w->show();
    // The list holds QPointers, which turn null when their radio is deleted, so radios that are
    // gone are skipped.
    for (const QPointer<Controls::RadioButton> &r : std::as_const(m_anchored))
        if (r && r != RadioButton16) {
            // Takes hold of the radio's handler for this turn of the loop and has to stand before
            // setChecked, so that clearing the radio does not run its preset.
            Controls::Detached quiet(r->onClick);
            r->setChecked(false);
        }
}

// Hands out the data module's connection, opening it first. Without a data module it throws
// Db::Error, which loadContests and ComboBox5Click catch and show in an error box.
QSqlDatabase Groups::DataModuleConnection()
{
    if (!DM)
        throw Db::Error(QString::fromUtf8("O módulo de dados não está disponível"));
    DM->openConnection();
    return DM->ADOConnection1();
}
