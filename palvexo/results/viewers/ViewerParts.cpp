/*
 * Ties a RowSet to the widgets that show it and builds the number cards. The set's current record
 * is the shared state: the navigator moves it, afterScroll then makes the grid selection and the
 * bound edits follow, and choosing a grid row moves the set in turn. The grid and the binder both
 * read values through RowSetColumns, so a field has the same text in a cell and in an edit. A
 * binder can be filled before its set is open, because it maps its edits again after each opening.
 */
#include "ViewerParts.h"
#include "DeliveredLook.h"
#include "GuardedApplication.h"
#include "NumberCard.h"
#include "RowSet.h"
#include "ViewerLogic.h"
#include <QAbstractItemDelegate>
#include <QDataWidgetMapper>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStyleOption>
#include <QTableView>
#include <QToolButton>

// ---------------------------------------------------------------------------------

DrawNavigator::DrawNavigator(RowSet *set, const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_set(set)
{
    setObjectName(name);
    // The navigator is one focus stop as a whole; its buttons take no focus of their own.
    setFocusPolicy(Qt::StrongFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    const struct {
        const char *name;
        const char *text;
        const char *tip;
    } buttons[] = {{"First", "|<", "Primeiro"}, {"Prior", "<", "Anterior"}, {"Next", ">", "Próximo"}, {"Last", ">|", "Último"}};
    // The index is cast to Button on click, so the table above must stay in the order of that
    // enum's values.
    for (int i = 0; i < 4; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(buttons[i].name));
        b->setText(QLatin1String(buttons[i].text));
        // The tips hold accented letters and are decoded as UTF-8; the names and button texts are
        // plain ASCII, for which Latin-1 is enough.
        b->setToolTip(QString::fromUtf8(buttons[i].tip));
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumWidth(28);
        connect(b, &QToolButton::clicked, this, guarded([this, i] { BtnClick(Button(i)); }));
        row->addWidget(b);
        m_buttons[i] = b;
    }
}

// The set moves first and the callback runs afterwards, so onClick already finds the new current
// record. It is optional, and it is called even if the set could not move any further.
void DrawNavigator::BtnClick(Button b)
{
    switch (b) {
    case First:
        m_set->first();
        break;
    case Prior:
        m_set->prior();
        break;
    case Next:
        m_set->next();
        break;
    case Last:
        m_set->last();
        break;
    }
    if (onClick)
        onClick(b);
}

// ---------------------------------------------------------------------------------

RowSetColumns::RowSetColumns(RowSet *set, QList<Column> columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_set(set)
    , m_columns(std::move(columns))
{
    // Rows are counted live from the set, so its begin and end signals are passed on in pairs; a
    // view told too late would work with row numbers that no longer hold.
    connect(set, &QAbstractItemModel::modelAboutToBeReset, this, guarded([this] { beginResetModel(); }));
    connect(set, &QAbstractItemModel::modelReset, this, guarded([this] { endResetModel(); }));
    connect(set, &QAbstractItemModel::dataChanged, this, guarded([this](const QModelIndex &a, const QModelIndex &b) {
        // The set's column numbers need not match the ones here, where a chosen list may reorder
        // or omit fields, so the whole width of the changed rows is announced.
        Q_EMIT dataChanged(index(a.row(), 0), index(b.row(), columnCount() - 1));
    }));
    connect(set, &QAbstractItemModel::rowsAboutToBeInserted, this,
            guarded([this](const QModelIndex &, int f, int l) { beginInsertRows({}, f, l); }));
    connect(set, &QAbstractItemModel::rowsInserted, this, guarded([this] { endInsertRows(); }));
}

QString RowSetColumns::fieldAt(int column) const
{
    // An empty column list means all fields of the set, in the set's order. An index out of range
    // gives an empty name.
    if (m_columns.isEmpty())
        return m_set->fieldNames().value(column);
    return m_columns.value(column).field;
}

// The reverse of fieldAt, ignoring case for a chosen list. A listed field that the set does not
// have gives -1, so callers treat it like an unknown one.
int RowSetColumns::columnOf(const QString &field) const
{
    if (m_columns.isEmpty())
        return m_set->fieldIndex(field);
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return m_set->fieldIndex(field) < 0 ? -1 : i;
    return -1;
}

int RowSetColumns::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_set->recordCount();
}

int RowSetColumns::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_columns.isEmpty() ? int(m_set->fieldNames().size()) : int(m_columns.size());
}

QVariant RowSetColumns::data(const QModelIndex &index, int role) const
{
    // The edit role is answered too, because QDataWidgetMapper fills its widgets from it; with the
    // display role alone the bound edits would stay empty.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QString field = fieldAt(index.column());
    // A chosen column whose field is absent from the set shows empty cells, and the set is not
    // asked for the value.
    if (m_set->fieldIndex(field) < 0)
        return {};
    return ViewerLogic::fieldText(field, m_set->value(index.row(), field), m_hundredStoredAsZero);
}

QVariant RowSetColumns::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (!m_columns.isEmpty())
        return m_columns.value(section).title;
    const QString field = m_set->fieldNames().value(section);
    // The title is derived from the field name only when no columns were chosen; chosen columns
    // bring their own titles.
    return field.isEmpty() ? QString() : ViewerLogic::fieldHeading(field, m_twoDraws);
}

// ---------------------------------------------------------------------------------

QTableView *makeGrid(RowSet *set, const QList<RowSetColumns::Column> &columns, const QString &name, QWidget *parent,
                     bool twoDraws, bool hundredStoredAsZero)
{
    auto *view = new QTableView(parent);
    view->setObjectName(name);
    // The view is the model's parent, so both go together.
    auto *model = new RowSetColumns(set, columns, view);
    model->setTwoDraws(twoDraws);
    model->setHundredStoredAsZero(hundredStoredAsZero);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->setDefaultSectionSize(20);
    view->horizontalHeader()->setDefaultSectionSize(48);
    Look::keepHeaderCaptionsWhole(view->horizontalHeader());
    // A column narrower than its texts (dates, money) widens to show them whole; none shrinks.
    // A column's own measure reads only the rows near the top, while the whole history runs
    // to thousands of contests and its widest prizes stand in the late ones: each column's
    // longest text over every row is measured too (measuring every row would double the
    // time a whole Quina history takes to open).
    QObject::connect(model, &QAbstractItemModel::modelReset, view, guarded([view] {
        QHeaderView *h = view->horizontalHeader();
        QAbstractItemModel *m = view->model();
        const int rows = m->rowCount();
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        for (int c = 0; c < m->columnCount(); ++c) {
            // resizeColumnToContents may also shrink a column, so the earlier width is kept and
            // the largest one wins below. Across resets a column therefore only grows.
            const int before = h->sectionSize(c);
            view->resizeColumnToContents(c);
            int longest = -1;
            qsizetype chars = 0;
            // The search compares lengths in characters, which is cheap, and only the winner is
            // measured in pixels. Of equal lengths the first row wins: 8, 14 and 14 characters
            // pick the second row. A column with no text leaves longest at -1 and skips the
            // measuring.
            for (int r = 0; r < rows; ++r)
                if (const qsizetype n = m->index(r, c).data().toString().size(); n > chars) {
                    chars = n;
                    longest = r;
                }
            int width = std::max(before, h->sectionSize(c));
            if (longest >= 0) {
                // The grid line takes one pixel of the section, which the delegate's size hint
                // does not include.
                const int margin = view->showGrid() ? 1 : 0;
                const QModelIndex at = m->index(longest, c);
                width = std::max(width, view->itemDelegateForIndex(at)->sizeHint(option, at).width() + margin);
            }
            h->resizeSection(c, width);
        }
    }));

    QPointer<QTableView> v(view);
    auto follow = [set, v] {
        if (!v || !v->selectionModel() || set->recNo() < 0)
            return;
        // This check and the one in currentRowChanged stop the two directions from calling each
        // other endlessly: once row and record agree, neither side moves again.
        const QModelIndex cur = v->selectionModel()->currentIndex();
        if (cur.isValid() && cur.row() == set->recNo())
            return;
        // The current column is kept while the row changes. An invalid index has column -1, which
        // is raised to 0.
        v->selectionModel()->setCurrentIndex(v->model()->index(set->recNo(), std::max(cur.column(), 0)),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    QObject::connect(set, &RowSet::afterScroll, view, guarded(follow));
    // setModel creates the selection model, so this connection has to come after it. Setting
    // another model later would give the view a new selection model without this link.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                     guarded([set](const QModelIndex &now) {
                         if (now.isValid() && now.row() != set->recNo())
                             set->moveTo(now.row());
                     }));
    // The set may already stand on a record, and no signal would announce it.
    follow();
    return view;
}

// ---------------------------------------------------------------------------------

FieldBinder::FieldBinder(RowSet *set, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_model(new RowSetColumns(set, {}, this))
    , m_mapper(new QDataWidgetMapper(this))
{
    // The binder's model is built with an empty column list, so a mapped column is the position of
    // the field in the set.
    m_mapper->setModel(m_model);
    m_mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    // Opening can bring a different field list, so the columns are looked up again; a scroll only
    // changes the row, and a close empties the edits.
    connect(set, &RowSet::afterOpen, this, guarded(this, &FieldBinder::remap));
    connect(set, &RowSet::afterScroll, this, guarded(this, &FieldBinder::refresh));
    connect(set, &RowSet::afterClose, this, guarded(this, &FieldBinder::refresh));
}

QLineEdit *FieldBinder::addEdit(const QString &field, const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setProperty("dataField", field);
    // The field is remembered by name, not by column, so an edit may be added while the set has no
    // such field yet; a later opening maps it.
    m_edits.append({e, field});
    remap();
    return e;
}

void FieldBinder::setHundredStoredAsZero(bool on)
{
    // The mapper does not notice the changed flag, so the current row has to be read again for the
    // edits to show it.
    m_model->setHundredStoredAsZero(on);
    refresh();
}

void FieldBinder::remap()
{
    for (const auto &[edit, field] : std::as_const(m_edits)) {
        if (!edit)
            continue;
        // The old mapping goes first, because the field may have moved to another column or
        // disappeared. If it disappeared the edit stays unmapped, and refresh clears it.
        m_mapper->removeMapping(edit);
        const int column = m_model->columnOf(field);
        if (column >= 0)
            m_mapper->addMapping(edit, column);
    }
    refresh();
}

void FieldBinder::refresh()
{
    const int row = m_set->isOpen() ? m_set->recNo() : -1;
    // The mapper ignores a row out of range and would leave the previous record's texts standing,
    // so a closed set, or one with no current record, falls through to the clearing below.
    if (row >= 0 && row < m_model->rowCount()) {
        m_mapper->setCurrentIndex(row);
        // The mapper fills only mapped edits; the others are emptied by hand so that no text of an
        // earlier query remains.
        for (const auto &[edit, field] : std::as_const(m_edits))
            if (edit && m_model->columnOf(field) < 0)
                edit->clear();
        return;
    }
    for (const auto &[edit, field] : std::as_const(m_edits))
        if (edit)
            edit->clear();
}

// ---------------------------------------------------------------------------------

NumberCard *makeCard(const CardSpec &spec, int first, int last, int columns, QWidget *parent)
{
    NumberCard::Options o;
    // A card from 0 has cells 1 to 100 and ignores `last`; cell 100 plays the 0 and is named with
    // "0" between prefix and suffix.
    o.first = first == 0 ? 1 : first;
    o.last = first == 0 ? 100 : last;
    o.columns = columns;
    o.namePrefix = spec.prefix;
    o.nameSuffix = spec.suffix;
    if (first == 0)
        o.hundredName = spec.prefix + QLatin1Char('0') + spec.suffix;
    o.tag = spec.tag;
    auto *card = new NumberCard(o, parent);
    for (int n = o.first; n <= o.last; ++n) {
        QLineEdit *c = card->cell(n);
        const bool even = n % 2 == 0;
        // A parity other than All or Even keeps the odd numbers: for 7 both sides of the
        // comparison are false, so it is a member, while Even gives true against false and drops
        // it.
        const bool member = spec.parity == CardSpec::All || (spec.parity == CardSpec::Even) == even;
        if (!member) {
            // Only a place holder in the card's grid: nameless, untagged, never shown.
            c->setObjectName(QString());
            c->setProperty("tag", -1);
            c->hide();
        } else {
            // With an offset of 25, cell 3 is named prefix, "28", suffix. An offset also replaces
            // the special name of cell 100; with offset 0 the names given by NumberCard stand.
            if (spec.nameOffset != 0)
                c->setObjectName(spec.prefix + QString::number(n + spec.nameOffset) + spec.suffix);
            // A cell a check box hides keeps its place: the others do not move.
            QSizePolicy keep = c->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            c->setSizePolicy(keep);
        }
    }
    return card;
}
