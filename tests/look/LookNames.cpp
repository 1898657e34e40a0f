// Names the player must not read: a control's internal name shown as its caption, and the
// results database's column names shown as captions or headings; and the table's 0 shown
// where Lotomania's drawn 00 stands.
#include "LookCheck.h"
#include "LookCheckParts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

namespace LookCheck {

// Works in three steps through a placeholder character: were the lone '&' signs removed first,
// both halves of every "&&" would go with them. "A && &B" becomes "A \x01 &B", then "A \x01 B",
// then "A & B".
QString shownText(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

namespace {

// ---------------------------------------------------------------------------------
// Internal names shown as captions.

QString captionText(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return shownText(b->text()).trimmed();
    if (auto *l = qobject_cast<QLabel *>(w))
        return (l->buddy() || l->text().contains(QLatin1Char('&')) ? shownText(l->text()) : l->text()).trimmed();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return shownText(g->title()).trimmed();
    // Other widgets have no caption here. The empty string is passed over by nameCaptionFault and
    // columnNameFault, so both can be called on any widget.
    return {};
}

// A name as programs write them, never as a caption reads: a digit, an underscore or a
// capital inside a word ("SBaltNumeracao", "Label49", "rb_24").
bool looksInternal(const QString &text)
{
    // One hit anywhere is enough: "Label49" matches by its digit, "SBaltNumeracao" by "tN". A
    // space rules a text out, so "Grupo 1" counts as a caption, and a plain word such as "Dezenas"
    // does not match at all.
    static const QRegularExpression pattern(QStringLiteral("[0-9_]|[a-z][A-Z]"));
    return !text.contains(QLatin1Char(' ')) && pattern.match(text).hasMatch();
}

// A control whose name the player never sees as its own caption: a Portuguese word that
// names a scroll bar or a list is still its internal name when a label shows it.
bool showsNoCaption(const QObject *o)
{
    // Buttons, labels, group boxes, actions and menus may rightly read the same as their names. So
    // may a child of a QStackedWidget: the pages of a QTabWidget sit in one, and a tab may carry
    // its page's name.
    return !(qobject_cast<const QAbstractButton *>(o) || qobject_cast<const QLabel *>(o)
             || qobject_cast<const QGroupBox *>(o) || o->inherits("QAction") || o->inherits("QMenu")
             || (o->parent() && o->parent()->inherits("QStackedWidget")));
}


} // namespace

// Looks up each text w shows in the map from controlNames, ignoring case, and returns the first
// fault, or an empty string. A match alone is not enough: a button named "fechar" may read
// "Fechar", but a label reading "Lista" is a fault when a list is named "lista".
QString nameCaptionFault(QWidget *w, const QHash<QString, ControlName> &names)
{
    QStringList texts;
    if (auto *t = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i))
                texts << shownText(t->tabText(i)).trimmed();
    } else {
        texts << captionText(w);
    }
    for (const QString &text : std::as_const(texts)) {
        // The exemption compares the text exactly as written, while the lookup below ignores case.
        if (text.isEmpty() || partGivenNameCaptions().contains(text))
            continue;
        const auto it = names.constFind(text.toLower());
        // Either the text has the shape of a program name, or some object of that name shows no
        // caption of its own.
        if (it == names.cend() || !(looksInternal(text) || it->captionless))
            continue;
        // A tab bar shows texts that usually match other objects, so the message names the object
        // found unless it is w itself.
        return it->name == w->objectName() ? QStringLiteral("caption \"%1\" is its own internal name").arg(text)
                                           : QStringLiteral("caption \"%1\" is the internal name of %2").arg(text, it->name);
    }
    return {};
}

// The names of the window's controls (lower case to the name as written).
QHash<QString, ControlName> controlNames(QWidget *window)
{
    QHash<QString, ControlName> out;
    // findChildren leaves out the window itself, whose own name counts too.
    QList<QObject *> all{window};
    for (QObject *o : window->findChildren<QObject *>())
        all << o;
    for (QObject *o : std::as_const(all)) {
        const QString n = o->objectName();
        // Qt gives names with this prefix to parts it builds itself, such as a scroll area's
        // viewport.
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")))
            continue;
        // Names that differ only in case share one entry: the last spelling met is kept, while
        // captionless stays true once any of the objects has set it.
        ControlName &c = out[n.toLower()];
        c.name = n;
        c.captionless = c.captionless || showsNoCaption(o);
    }
    return out;
}

namespace {

// ---------------------------------------------------------------------------------
// Database column names shown as captions or headings.

// The column names of the results database, as its schema script writes them.
const QSet<QString> &schemaColumns()
{
    // The schema is read on the first call and kept for the run. If it cannot be opened the set
    // stays empty, and columnNameFault then finds only names of its joined pattern.
    static const QSet<QString> names = [] {
        QSet<QString> out;
        QFile f(QStringLiteral(PALVEXO_SCHEMA_FILE));
        if (!f.open(QIODevice::ReadOnly))
            return out;
        // Takes an indented name in capitals followed by another word that starts with a capital:
        // "  BOLA1 INTEGER" gives BOLA1. A line that starts at the margin, such as CREATE TABLE,
        // does not match.
        static const QRegularExpression column(QStringLiteral("^\\s+([A-Z][A-Z0-9_]*)\\s+[A-Z]"));
        for (const QByteArray &line : f.readAll().split('\n'))
            if (const auto m = column.match(QString::fromLatin1(line)); m.hasMatch())
                out.insert(m.captured(1));
        return out;
    }();
    return names;
}

// The texts a control shows as captions or headings.
QStringList shownCaptions(QWidget *w)
{
    QStringList texts;
    if (auto *t = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i))
                texts << shownText(t->tabText(i)).trimmed();
    } else if (auto *h = qobject_cast<QHeaderView *>(w)) {
        QAbstractItemModel *m = h->model();
        // A header without a model has no sections to read.
        const int count = !m ? 0
            : h->orientation() == Qt::Horizontal ? m->columnCount(h->rootIndex()) : m->rowCount(h->rootIndex());
        // The cap of 400 bounds the work on the row headers of long tables. Hidden sections and
        // those of zero size are left out, since the player does not see them.
        for (int i = 0; i < count && i < 400; ++i)
            if (!h->isSectionHidden(i) && h->sectionSize(i) > 0)
                texts << m->headerData(i, h->orientation(), Qt::DisplayRole).toString().trimmed();
    } else {
        texts << captionText(w);
    }
    return texts;
}

} // namespace

QString columnNameFault(QWidget *w, const QString &windowName)
{
    // Catches joined capitals even when the schema lacks them: "DATA_SORTEIO" matches, while
    // "DATA" has no underscore and is caught only through schemaColumns.
    static const QRegularExpression joined(QStringLiteral("^[A-Z]{2,}[A-Z0-9]*(_[A-Z0-9]+)+$"));
    // A header's texts are filed under the view that holds it, so that an exemption key names the
    // grid, as in "Tfrm_MSena/sgDetalhe/DATA".
    QWidget *owner = qobject_cast<QHeaderView *>(w) && w->parentWidget() ? w->parentWidget() : w;
    for (const QString &text : shownCaptions(w)) {
        if (text.isEmpty() || !(schemaColumns().contains(text) || joined.match(text).hasMatch()))
            continue;
        if (partGivenColumnHeadings().contains(windowName + QLatin1Char('/') + owner->objectName() + QLatin1Char('/') + text))
            continue;
        return QStringLiteral("\"%1\" is a database column name, not a caption").arg(text);
    }
    return {};
}

// Keys are captions as captionText or a tab gives them, trimmed and without shortcut marks.
// nameCaptionFault reads only the key, so an entry exempts its text in every window; the value
// says where it stands.
const QMap<QString, QString> &partGivenNameCaptions()
{
    static const QMap<QString, QString> table{
        {QStringLiteral("btnSortearPedras"), QStringLiteral("the random pick button of the Mega-Sena composite combiner")},
        {QStringLiteral("Button4"), QStringLiteral("the button that ticks a line's numbers in the Lotofácil completer")},
        {QStringLiteral("CheckBox24"), QStringLiteral("the check box of the Mega-Sena composite's page \"Quadrante\"")},
        {QStringLiteral("concatenar2"), QStringLiteral("a preset tab of the Mega-Sena composite")},
        {QStringLiteral("TabSheet16"), QStringLiteral("the second line page of the Mega-Sena composite")},
        {QStringLiteral("Label49"), QStringLiteral("the used-numbers count of the line combiner's page \"Dezenas\" before its first count")},
        {QStringLiteral("TabSheet3"), QStringLiteral("the third preset page of the Quina and Dupla Sena composite combiners")},
        {QStringLiteral("mtconfirmation"), QStringLiteral("the caption of the question before Palvexo ends")},
    };
    return table;
}

// Keys are window name, object name and text joined by '/', matched exactly. An entry therefore
// exempts one text on one control, and the same heading in another grid is still a fault.
const QMap<QString, QString> &partGivenColumnHeadings()
{
    static const QMap<QString, QString> table{
        {QStringLiteral("TfrmEstatPDoze/LabelGroup1/DOZE1"), QStringLiteral("the Doze partition window's group labels \"DOZE1\" … \"DOZE3\"")},
        {QStringLiteral("TfrmEstatPDoze/LabelGroup2/DOZE2"), QStringLiteral("the Doze partition window's group labels \"DOZE1\" … \"DOZE3\"")},
        {QStringLiteral("TfrmEstatPDoze/LabelGroup3/DOZE3"), QStringLiteral("the Doze partition window's group labels \"DOZE1\" … \"DOZE3\"")},
        {QStringLiteral("TfrmResultadosGanhadoresLotofacil/DBGrid1/DATA"),
         QStringLiteral("the range grid's columns \"Conc\", \"DATA\", \"B1\" to \"B15\" and \"Qua_ganhadores\"")},
        {QStringLiteral("Tfrm_Qquina/sgDetalhe/RESULTADO"), QStringLiteral("the contest-range grid's captions \"RESULTADO\" / \"DATA\"")},
        {QStringLiteral("Tfrm_Qquina/sgDetalhe/DATA"), QStringLiteral("the contest-range grid's captions \"RESULTADO\" / \"DATA\"")},
        {QStringLiteral("Tfrm_MSena/sgDetalhe/DATA"), QStringLiteral("the contest-range grid's captions \"Concurso\" / \"DATA\"")},
        {QStringLiteral("Tfrm_DSena_amostragem/sgDetalhe/DATA"), QStringLiteral("the contest-range grid's captions \"Concurso\" / \"DATA\"")},
        {QStringLiteral("Tfrm_Lotomania/sgDetalhe/RESULTADO"), QStringLiteral("the contest-range grid's captions \"RESULTADO\" / \"DATA\"")},
        {QStringLiteral("Tfrm_Lotomania/sgDetalhe/DATA"), QStringLiteral("the contest-range grid's captions \"RESULTADO\" / \"DATA\"")},
    };
    return table;
}

QString drawnNumberFault(QWidget *w)
{
    // Fields are matched whole and in either case, headings by their beginning only, so a heading
    // may go on after the ball's number.
    static const QRegularExpression ballField(QStringLiteral("^BOLA\\d+$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ballHeading(QStringLiteral("^Bola \\d+"));
    const QString zero = QStringLiteral("0");
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        // An edit without the dataField property gives an empty string and does not match. A text
        // of "00" passes; only a bare "0" is the stored value shown raw.
        if (ballField.match(e->property("dataField").toString()).hasMatch() && e->text().trimmed() == zero)
            return QStringLiteral("the drawn number 00 shows as \"0\"");
        return {};
    }
    // A grid's own header shares its model: the grid names the fault once.
    auto *v = qobject_cast<QAbstractItemView *>(w);
    QAbstractItemModel *m = v && !qobject_cast<QHeaderView *>(v) ? v->model() : nullptr;
    // A null model ends the loop at once, which covers headers and widgets that are not item
    // views.
    for (int c = 0; m && c < m->columnCount(); ++c) {
        const QString heading = m->headerData(c, Qt::Horizontal).toString();
        if (!ballHeading.match(heading).hasMatch())
            continue;
        // Compares the text the model gives for display, so a model that turns 0 into "00" passes.
        // The first hit ends the search, and its row is counted from 1 in the message.
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, c).data().toString().trimmed() == zero)
                return QStringLiteral("row %1 under \"%2\": the drawn number 00 shows as \"0\"").arg(r + 1).arg(heading);
    }
    return {};
}

} // namespace LookCheck
