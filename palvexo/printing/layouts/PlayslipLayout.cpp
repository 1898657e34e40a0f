/*
 * Turns a layout spec into a report with one detail band and marks that band for each record of
 * bets. Construction creates the elements from the spec, then sorts pointers to them into tables
 * by slot, number and playslip, so painting needs no lookup by name. A hook at the start of a run
 * sets the running number and finds the data fields; a hook before the band resets its marks and
 * applies the options and bets. The running number is the state that carries over from one band to
 * the next. Positions can be moved by name without rebuilding, because the tables hold pointers
 * and not coordinates.
 */
#include "PlayslipLayout.h"
#include "ConfIni.h"
#include "IniFile.h"

#include <QFont>

namespace {

const QColor White(Qt::white);
const QColor Black(Qt::black);

QFont fontOf(const ElementSpec &e)
{
    QFont f = Report::defaultFont();   // Arial, and its substitutes
    if (!e.fontFamily.isEmpty())
        f.setFamily(e.fontFamily);
    f.setPointSizeF(e.pointSize);
    f.setBold(e.bold);
    return f;
}

// The initialiser of the static runs on the first call only, so later layouts in the same process
// skip the registration.
void registerSubstitutes()
{
    // Faces the layouts were drawn with; DejaVu Sans stands in where they are missing.
    static const bool done = [] {
        QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(done);
}

// Sets a fill only when it changes, so pages already built keep sharing their style.
inline void fill(ReportShape *s, const QColor &c)
{
    if (s->brush() != c)
        s->setBrush(c);
}

} // namespace

PlayslipLayout::PlayslipLayout(LayoutId id, QObject *parent) : Report(parent), m_spec(Layouts::spec(id))
{
    setObjectName(m_spec.className);
    // Must precede build(), which creates the fonts. resolve() then needs the finished elements,
    // and the band hook below needs m_detail, which build() sets. m_spec is a reference, so the
    // spec has to outlive the layout.
    registerSubstitutes();
    build();
    resolve();
    setBeforePrint([this](Report &, bool &) { reportStart(); });
    m_detail->setBeforePrint([this](ReportBand &, bool &) { paint(); });
}

PlayslipLayout::~PlayslipLayout() = default;

QString PlayslipLayout::makerAddress()
{
    return IniFile(ConfIni::path()).readString(QStringLiteral("ENDERECOS"), QStringLiteral("SiteFabricante")).trimmed();
}

void PlayslipLayout::build()
{
    setPageSize(QPageSize(m_spec.paper));
    setOrientation(m_spec.orientation);
    setMarginsMm(m_spec.margins);
    m_detail = addBand(BandType::Detail, QStringLiteral("DetailBand1"), m_spec.bandHeight);
    m_detail->setColor(White);
    m_detail->setForceNewPage(m_spec.forceNewPage);

    // Read once per build: a changed address shows only in layouts constructed afterwards.
    const QString address = makerAddress();
    for (const ElementSpec &e : m_spec.elements) {
        using K = ElementSpec::Kind;
        ReportElement *made = nullptr;
        switch (e.kind) {
        case K::Cell:
        case K::Mark:
        case K::Mirror:
        case K::EdgeMark:
        case K::CutLine: {
            auto *s = m_detail->addShape(e.name, e.left, e.top, e.width, e.height);
            s->setPenWidth(0);
            const bool black = e.kind == K::Mirror || e.kind == K::EdgeMark || e.kind == K::CutLine;
            s->setBrush(black ? Black : White);
            made = s;
            break;
        }
        case K::Outline: {
            auto *s = m_detail->addShape(e.name, e.left, e.top, e.width, e.height);
            s->setPen(Black);
            s->setPenWidth(1);
            s->setBrush(White);
            made = s;
            break;
        }
        case K::NameLabel:
        case K::BetLabel: {
            // Created without text; paint() supplies the caption for each record.
            auto *l = m_detail->addLabel(e.name, e.left, e.top, e.width, e.height, QString());
            l->setFont(fontOf(e));
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setBackground(e.greyBackground ? QColor(0xC0, 0xC0, 0xC0) : White);
            l->setAutoStretch(e.stretch);
            made = l;
            break;
        }
        case K::Caption:
        case K::SiteCaption: {
            const QString text = e.kind == K::Caption ? e.text : address;
            // An auto-sized caption is added without width and height, so the spec's values for
            // them are ignored.
            ReportLabel *l = e.autoSize ? m_detail->addLabel(e.name, e.left, e.top, text)
                                        : m_detail->addLabel(e.name, e.left, e.top, e.width, e.height, text);
            l->setFont(fontOf(e));
            made = l;
            break;
        }
        case K::Picture:
            made = m_detail->addImage(e.name, e.left, e.top, e.width, e.height);
            break;
        }
        // Each kind has a case above, so made is set here; a new kind needs its own case or this
        // dereferences null. For name labels, bet labels and the official mirror box this is only
        // the initial state, as paint() sets it again from the options.
        made->setEnabled(e.enabled);
    }
}

// Finds the spec entry of each element through its name, so names must be unique within a layout.
// The casts rely on build() having made a shape or a label for the same kind.
void PlayslipLayout::resolve()
{
    // Both ends count: 1 to 25 gives 25 cells per slot.
    const int numbers = m_spec.lastNumber - m_spec.firstNumber + 1;
    m_cells.assign(size_t(m_spec.betsPerRecord), std::vector<ReportShape *>(size_t(numbers), nullptr));
    m_betLabels.assign(size_t(m_spec.betsPerRecord), nullptr);
    m_nameLabels.assign(size_t(m_spec.slips), nullptr);
    for (ReportElement *el : m_detail->elements()) {
        const ElementSpec *e = m_spec.find(el->objectName());
        if (!e)
            continue;
        switch (e->kind) {
        case ElementSpec::Kind::Cell:
            // Slots count from 1 and numbers from firstNumber: with firstNumber 1, number 7 of
            // slot 2 goes to m_cells[1][6]. The spec must keep both within range, since the
            // indexes are used unchecked.
            m_cells[size_t(e->slot - 1)][size_t(e->number - m_spec.firstNumber)] = static_cast<ReportShape *>(el);
            break;
        case ElementSpec::Kind::BetLabel:
            m_betLabels[size_t(e->slot - 1)] = static_cast<ReportLabel *>(el);
            break;
        case ElementSpec::Kind::NameLabel:
            m_nameLabels[size_t(e->slot - 1)] = static_cast<ReportLabel *>(el);
            break;
        case ElementSpec::Kind::Mirror:
            m_officialMirror = static_cast<ReportShape *>(el);
            break;
        default:
            break;
        }
    }
    for (const OptionGroupSpec &g : m_spec.groups) {
        Group group{g.role, {}, {}};
        for (const OptionMarkSpec &m : g.marks) {
            std::vector<ReportShape *> perSlip;
            // With two slips, each mark needs elements ending in 1 and 2. A missing one makes
            // named() throw, so the constructor fails instead of a later print run.
            for (int s = 1; s <= m_spec.slips; ++s)
                perSlip.push_back(&static_cast<ReportShape &>(named(m.baseName + QString::number(s))));
            group.values.push_back(m.value);
            group.marks.push_back(std::move(perSlip));
        }
        m_groups.push_back(std::move(group));
    }
    // paint() uses cells and bet labels without a null test, which these two checks make possible.
    // Name labels are not checked here, so paint() skips the null ones.
    for (const auto &slot : m_cells)
        for (ReportShape *c : slot)
            if (!c)
                throw std::logic_error("layout without a cell for one of its numbers");
    for (ReportLabel *l : m_betLabels)
        if (!l)
            throw std::logic_error("layout without a label for one of its bets");
}

ReportElement &PlayslipLayout::named(const QString &name) const
{
    ReportElement *e = m_detail->element(name);
    if (!e)
        throw std::invalid_argument(QStringLiteral("%1 has no element %2").arg(m_spec.className, name).toStdString());
    return *e;
}

int PlayslipLayout::top(const QString &name) const
{
    return named(name).top();
}

int PlayslipLayout::left(const QString &name) const
{
    return named(name).left();
}

void PlayslipLayout::setTop(const QString &name, int top)
{
    named(name).setTop(top);
}

void PlayslipLayout::setLeft(const QString &name, int left)
{
    named(name).setLeft(left);
}

LayoutPoint PlayslipLayout::position(const QString &name) const
{
    const ReportElement &e = named(name);
    return {e.left(), e.top()};
}

PaperPointMm PlayslipLayout::paperPosition(const QString &name) const
{
    return LayoutCoordinates::toPaper(position(name), marginsMm());
}

void PlayslipLayout::setJobMargins(int top, int left)
{
    // A setting of 125 becomes 12.5 mm where the layout counts in tenths, and 125 mm elsewhere.
    // The right and bottom margins stay as they are.
    const double scale = m_spec.marginsInTenths ? 0.1 : 1.0;
    QMarginsF m = marginsMm();
    m.setTop(top * scale);
    m.setLeft(left * scale);
    setMarginsMm(m);
}

std::shared_ptr<PlayslipLayout> PlayslipLayout::frozenCopy(const PrintTable &records) const
{
    // Built anew from the id, so its tables point to its own elements and not to this layout's.
    // The running number is not handed over; reportStart() sets it when the copy runs.
    auto copy = std::make_shared<PlayslipLayout>(m_spec.id);
    copy->copyLayoutFrom(*this);
    copy->setOptions(m_options);
    copy->setDataSet(std::make_unique<PrintTable>(records));
    return copy;
}

void PlayslipLayout::reportStart()
{
    // Every run numbers from its own start.
    m_running = m_spec.runningNumber ? qMax(0, m_options.runningStart) : 0;
    // Slot 3 reads field "jogo3" through m_fields[2]. The indexes are looked up once per run, and
    // -1 stays where there is no data set.
    m_fields.assign(size_t(m_spec.betsPerRecord), -1);
    if (const ReportDataSource *data = dataSet())
        for (int k = 1; k <= m_spec.betsPerRecord; ++k)
            m_fields[size_t(k - 1)] = data->fieldIndex(QStringLiteral("jogo%1").arg(k));
}

// Expects m_running to be already advanced for this bet.
QString PlayslipLayout::labelText(const QString &bet) const
{
    switch (m_spec.labelStyle) {
    case BetLabelStyle::Numbered:
        return QString::number(m_running) + QStringLiteral(" - ") + bet;
    case BetLabelStyle::DuplaSena:
        return QStringLiteral("cartão - ") + QString::number(m_running) + QStringLiteral(" - - ") + bet;
    case BetLabelStyle::TextAlone:
        break;
    }
    return bet;
}

void PlayslipLayout::paint()
{
    // Name and bet labels.
    for (ReportLabel *l : m_nameLabels) {
        if (!l)
            continue;
        l->setEnabled(m_options.nameOn);
        l->setCaption(m_options.nameOn ? m_options.name : QString());
    }
    for (ReportLabel *l : m_betLabels)
        l->setEnabled(m_options.betLabelsOn);
    if (m_officialMirror)
        m_officialMirror->setEnabled(m_options.mirror);

    // Option groups: all white, then the chosen mark of each playslip black.
    for (const Group &g : m_groups) {
        // The choice is compared with the marks' values, not their positions. A choice that no
        // mark carries, such as -1, leaves the whole group white.
        int chosen = -1;
        switch (g.role) {
        case OptionRole::Teimosinha:
            chosen = m_options.teimosinha;
            break;
        case OptionRole::NumbersPerBet:
            chosen = m_options.numbersPerBet;
            break;
        case OptionRole::QuotaTens:
            chosen = m_options.quotaTens;
            break;
        case OptionRole::QuotaUnits:
            chosen = m_options.quotaUnits;
            break;
        case OptionRole::QuotaHundred:
            // A flag becomes the value 1, so the group's mark must carry 1 in the spec to turn
            // black.
            chosen = m_options.quotaHundred ? 1 : -1;
            break;
        case OptionRole::Mirror:
            chosen = m_options.mirror ? 1 : -1;
            break;
        }
        for (size_t i = 0; i < g.values.size(); ++i) {
            const QColor &c = g.values[i] == chosen ? Black : White;
            for (ReportShape *m : g.marks[i])
                fill(m, c);
        }
    }

    // Every slot cleared.
    for (size_t k = 0; k < m_cells.size(); ++k) {
        m_betLabels[k]->setCaption(QString());
        for (ReportShape *c : m_cells[k])
            fill(c, White);
    }

    // The record's bets.
    const PrintContext &ctx = printContext();
    const ReportDataSource *data = dataSet();
    // Comes after the reset, so a band without a record keeps its option marks but shows no bets
    // from the previous one.
    if (!data || ctx.row < 0)
        return;
    for (size_t k = 0; k < m_cells.size(); ++k) {
        // m_fields is empty until reportStart() has run; the size test treats such slots like
        // those without a field.
        const int field = k < m_fields.size() ? m_fields[k] : -1;
        if (field < 0)
            continue;
        const QVariant v = data->value(ctx.row, field);
        // Skipped before the count goes up, so an empty slot uses no number and the next bet
        // follows on without a gap.
        if (!v.isValid() || v.isNull())
            continue;
        const QString bet = v.toString();
        // Advanced before the label is made: a runningStart of 3 labels the first bet 4. A text
        // that is empty but not null still counts and gets its label.
        ++m_running;
        m_betLabels[k]->setCaption(labelText(bet));
        std::vector<ReportShape *> &cells = m_cells[k];
        BetNumbers::forEachToken(bet, [&](QStringView token) {
            // Tokens without a value or outside the range mark nothing, which keeps the index
            // inside the row. With firstNumber 1, value 7 blackens cells[6]; a repeated number
            // finds its cell already black.
            const std::optional<int> n = BetNumbers::tokenValue(token);
            // The bet check refused the run before any page; stay safe all the same.
            if (n && *n >= m_spec.firstNumber && *n <= m_spec.lastNumber)
                fill(cells[size_t(*n - m_spec.firstNumber)], Black);
        });
    }
}
