#include "BetPatterns.h"
#include "GameCalibrationFixture.h"
#include "LayoutCoordinates.h"

#include <climits>
#include <optional>

// Every number of every bet lands on its own box of the official playslip, page after page.
// The expected boxes are written out here from the built-in geometry of each window (its rows,
// columns and option boxes as the playslip stands), not taken from the program's tables: the
// print compares what is black on each page by place and size, whatever the elements are named.
class TestCards : public QObject {
    Q_OBJECT
private slots:
    void everyNumberOnItsBox_data();
    void everyNumberOnItsBox();
    void optionBoxes_data();
    void optionBoxes();
    void barsSavedAndLoadedReachThePaper_data();
    void barsSavedAndLoadedReachThePaper();
    void independenciaOnePlayslipAPage_data();
    void independenciaOnePlayslipAPage();
};

namespace cards {

enum class Label { Numbered, DuplaSena, TextAlone };

// One playslip as the built-in geometry lays it out, in layout pixels from the band's corner.
struct Slip {
    PlayslipWindowId id;
    const char *name;
    int first;                   // 1, or 0 where 00 has a box (Lotomania)
    int last;
    bool turned;                 // Lotofácil: five columns read 21 + r, 16 + r, ... 1 + r
    QList<int> lefts;            // the columns from the left
    QList<QList<int>> tops;      // the rows of each bet slot, top down
    QSize cell;
    int topMm;                   // the page margins of the print
    int leftMm;
    Label label;
    QStringList defaults;        // the radios that stand for "nothing chosen" (and LF's 15 numbers)
    QList<QRect> alwaysMarked;   // boxes the defaults mark
};

const QList<Slip> &slips()
{
    using W = PlayslipWindowId;
    static const QList<Slip> all{
        {W::Lotofacil, "Lotofácil", 1, 25, true, {54, 102, 150, 199, 246},
         {{170, 187, 205, 222, 240}, {266, 283, 300, 318, 335}, {362, 379, 396, 414, 431}}, {14, 9}, 4, 63,
         Label::Numbered, {"RadioButton8", "RadioButton4", "RadioButton16", "RadioButton17"}, {{54, 459, 14, 9}}},
        {W::Independencia, "Independência", 1, 25, true, {48, 94, 141, 189, 237},
         {{73, 94, 115, 135, 155}, {188, 210, 229, 251, 271}}, {19, 13}, 47, 63, Label::TextAlone,
         {"RadioButton8", "RadioButton4"}, {{48, 303, 19, 13}}},
        {W::Quina, "Quina", 1, 80, false, {44, 69, 92, 116, 141, 163, 189, 213, 235, 260},
         {{90, 104, 116, 129, 141, 155, 167, 181}, {209, 222, 235, 250, 261, 273, 286, 298}}, {13, 9}, 0, 64,
         Label::Numbered, {"rbnao", "RadioButton4", "RadioButton16", "RadioButton17"}, {}},
        {W::SaoJoao, "Quina de São João", 1, 80, false, {44, 69, 92, 116, 141, 163, 189, 213, 235, 260},
         {{254, 266, 279, 291, 304, 317, 329, 341}, {378, 391, 404, 416, 428, 440, 453, 466}}, {13, 8}, 0, 64,
         Label::Numbered, {"rbnao", "RadioButton4", "RadioButton16", "RadioButton17"}, {}},
        {W::MegaSena, "Mega-Sena", 1, 60, false, {56, 79, 103, 126, 150, 173, 199, 222, 246, 272},
         {{50, 64, 77, 87, 98, 113}, {145, 158, 171, 181, 193, 208}, {238, 253, 265, 277, 288, 302}}, {15, 9}, 35,
         62, Label::Numbered, {"rbnao", "RadioButton4", "RadioButton8", "RadioButton11", "RadioButton12"}, {}},
        {W::DuplaSena, "Dupla Sena", 1, 50, false, {51, 76, 101, 125, 150, 173, 199, 222, 246, 272},
         {{84, 97, 110, 123, 136}, {175, 188, 201, 214, 227}}, {14, 9}, 6, 62, Label::DuplaSena,
         {"rbnao", "RadioButton4", "RadioButton8", "RadioButton11"}, {}},
        {W::Lotomania, "Lotomania", 0, 99, false, {39, 64, 86, 111, 136, 160, 185, 209, 233, 256},
         {{120, 139, 156, 175, 193, 210, 229, 248, 265, 283}}, {13, 10}, 1, 64, Label::Numbered,
         {"RadioButton4", "RadioButton8"}, {}},
    };
    return all;
}

const Slip &slipOf(PlayslipWindowId id)
{
    for (const Slip &s : slips())
        if (s.id == id)
            return s;
    return slips().first();
}

QRect box(const Slip &s, int slot, int n)
{
    if (s.turned)
        return {s.lefts.at(4 - (n - 1) / 5), s.tops.at(slot).at((n - 1) % 5), s.cell.width(), s.cell.height()};
    const int place = n == 0 ? 99 : n - 1;   // 00 stands in the place of 100
    return {s.lefts.at(place % 10), s.tops.at(slot).at(place / 10), s.cell.width(), s.cell.height()};
}

QString labelText(const Slip &s, int running, const QString &bet)
{
    switch (s.label) {
    case Label::Numbered:
        return QStringLiteral("%1 - %2").arg(running).arg(bet);
    case Label::DuplaSena:
        return QStringLiteral("cartão - %1 - - %2").arg(running).arg(bet);
    case Label::TextAlone:
        break;
    }
    return bet;
}

QString describe(const QRect &r)
{
    return QStringLiteral("(%1, %2) %3 × %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// What a page prints black, by place and size from the band's corner, in reading order.
QStringList blackBoxes(const ReportPage &page)
{
    QList<QRect> found;
    const QPointF band = page.bands.value(0).rect.topLeft();
    for (const PageItem &i : page.items)
        if (i.kind == PageItem::Kind::Shape && i.style->brush == QColor(Qt::black))
            found << QRectF(i.rect.topLeft() - band, i.rect.size()).toRect();
    std::sort(found.begin(), found.end(), [](const QRect &a, const QRect &b) {
        return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
    });
    QStringList out;
    for (const QRect &r : found)
        out << describe(r);
    return out;
}

QStringList sorted(QList<QRect> boxes)
{
    std::sort(boxes.begin(), boxes.end(), [](const QRect &a, const QRect &b) {
        return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
    });
    QStringList out;
    for (const QRect &r : boxes)
        out << describe(r);
    return out;
}

// The window of a game as the player finds it, on the playslip tab, in the built-in mode.
struct Card {
    GameCalibrationFixture f;
    explicit Card(PlayslipWindowId id)
        : f(id)
    {
        showSlipTab();
    }
    // The window closed and opened again, its files kept.
    void reopen(PlayslipWindowId id)
    {
        f.reopen(id);
        showSlipTab();
    }
    void showSlipTab()
    {
        auto *pages = f.window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        if (!pages)
            pages = f.window->findChild<QTabWidget *>(QStringLiteral("pagecontrol1"));
        if (pages) {
            pages->setCurrentWidget(f.child<QWidget>(f.window, "TabSheet3"));
            pages->setCurrentWidget(f.child<QWidget>(f.window, "TabSheet2"));
        }
    }
    ReportDocument print(const QStringList &bets)
    {
        auto &preview = ReportPreview::RecordingPresenter::installNew();
        f.window->Listapostas().clear();
        for (const QString &b : bets)
            f.window->Listapostas().add(b);
        f.child<Controls::SpeedButton>(f.window, "SpeedButton3")->Click();
        const ReportDocument doc = preview.shown.value(0).document;
        ReportPreview::install(nullptr);
        return doc;
    }
};

// The position bars of the number grid: each row bar moves one row of one bet slot, each
// column bar one column of every slot, its marks at the bar's position plus its offset.
// Unset (Unfixed) where the playslip's design leaves the offset open.
constexpr int Unfixed = INT_MIN;
struct GridBars {
    QList<int> rowOffsets;       // SBdezenasL<i>, slot by slot, top down
    QStringList rowBars;         // when not SBdezenasL1, L2, ...
    QList<int> columnOffsets;    // SBdezenasLV1, LV2, ... from the left
    QList<int> loadRowOffsets;   // where a load places with offsets of its own
    QList<int> loadColumnOffsets;
    const char *savedRadio;      // the mode that loads, or nullptr
    const char *loadButton;      // the button that loads, or nullptr
    const char *printButton;
    int perPage = 0;             // bets a page of the saved mode's print holds, when fewer than the slots
};

GridBars barsOf(PlayslipWindowId id)
{
    using W = PlayslipWindowId;
    const QList<int> sena{2, 2, 4, 4, 5, 4, 4, 4, 4, 4};
    switch (id) {
    case W::Lotofacil:
        return {{10, 15, 21, 26, 31, 41, 46, 51, 56, 61, 61, 66, 71, 76, 81}, {}, {6, 21, 34, 47, 60}, {}, {},
                "rb_configsalva", nullptr, "SpeedButton8", 2};
    case W::Independencia:
        return {{12, 16, 19, 23, 28, 36, 44, 47, 51, Unfixed}, {}, {11, 21, 34, 47, 60},
                {10, 15, 21, 26, 31, 41, 46, 51, 56, 61}, {6, 21, 34, 47, 60}, nullptr, "SpeedButton7", "SpeedButton3"};
    case W::Quina:
    case W::SaoJoao:
        return {{32, 33, 34, 35, 36, 37, 34, 33, 55, 57, 61, 62, 48, 51, 62, 55}, {}, sena, {}, {}, "rb_configsalva",
                nullptr, "SpeedButton8"};
    case W::MegaSena:
        return {{8, 18, 18, 20, 22, 24, 26, 26, 30, 32, 34, 36, Unfixed, Unfixed, Unfixed, Unfixed, Unfixed, Unfixed},
                {}, sena, {}, {}, "rb_configsalva", nullptr, "SpeedButton8"};
    case W::DuplaSena:
        return {{10, 20, 22, 20, 22, 26, 26, 30, 32, 34},
                {"SBdezenasL1", "SBdezenasL2", "SBdezenasL3", "SBdezenasL4", "SBdezenasL5", "SBdezenasL7", "SBdezenasL8",
                 "SBdezenasL9", "SBdezenasL10", "SBdezenasL11"},
                sena, {}, {}, "rb_configsalva", nullptr, "SpeedButton8"};
    case W::Lotomania:
        return {{-17, -14, -10, -5, Unfixed, 3, 5, 9, 13, 18}, {}, {-2, -1, 1, 7, -7, -3, 6, 8, 10, 12}, {}, {},
                "RadioButton15", "SpeedButton7", "SpeedButton3"};
    }
    return {};
}

// Row (from the top of its slot) and column (from the left) of a number's box.
QPoint rowAndColumn(const Slip &s, int n)
{
    if (s.turned)
        return {4 - (n - 1) / 5, (n - 1) % 5};
    const int place = n == 0 ? 99 : n - 1;
    return {place % 10, place / 10};
}

void addGames()
{
    QTest::addColumn<PlayslipWindowId>("id");
    for (const Slip &s : slips())
        QTest::newRow(s.name) << s.id;
}

} // namespace cards

using namespace cards;

void TestCards::everyNumberOnItsBox_data()
{
    addGames();
}

// Bets that tell the numbers apart in every slot, and one more that starts a last playslip.
void TestCards::everyNumberOnItsBox()
{
    QFETCH(PlayslipWindowId, id);
    const Slip &s = slipOf(id);
    const int k = int(s.tops.size());
    const QList<QList<int>> bets = BetPatterns::spread(BetPatterns::telling(s.first, s.last), k, k > 1);
    const QStringList texts = BetPatterns::texts(bets);

    Card card(id);
    const ReportDocument doc = card.print(texts);
    QCOMPARE(doc.pageCount(), int((bets.size() + k - 1) / k));
    for (int page = 0; page < doc.pageCount(); ++page) {
        const ReportPage pg = doc.page(page);
        QCOMPARE(pg.bands.size(), 1);   // one playslip a page
        const QRectF band = pg.bands.first().rect;
        QCOMPARE(qRound(band.top()), qRound(LayoutUnits::fromMm(s.topMm)));
        QCOMPARE(qRound(band.left()), qRound(LayoutUnits::fromMm(s.leftMm)));
        QList<QRect> expected = s.alwaysMarked;
        for (int slot = 0; slot < k; ++slot) {
            const int i = page * k + slot;
            const QString label = pg.textOf(QStringLiteral("QRNumerosJogo%1").arg(slot + 1));
            if (i >= bets.size()) {
                QCOMPARE(label, QString());   // an empty slot of the last playslip
                continue;
            }
            QCOMPARE(label, labelText(s, i + 1, texts.at(i)));
            for (int n : bets.at(i))
                expected << box(s, slot, n);
        }
        const QStringList found = blackBoxes(pg);
        const QStringList wanted = sorted(expected);
        if (found != wanted) {
            QStringList missing, extra;
            for (const QString &w : wanted)
                if (!found.contains(w))
                    missing << w;
            for (const QString &b : found)
                if (!wanted.contains(b))
                    extra << b;
            QFAIL(qPrintable(QStringLiteral("page %1: not printed %2; printed elsewhere %3")
                                 .arg(page + 1)
                                 .arg(missing.mid(0, 6).join(QLatin1String(", ")), extra.mid(0, 6).join(QLatin1String(", ")))));
        }
    }
}

void TestCards::optionBoxes_data()
{
    QTest::addColumn<PlayslipWindowId>("id");
    QTest::addColumn<QStringList>("radios");   // checked in this order
    QTest::addColumn<QList<QRect>>("boxes");   // printed besides the bet's and the defaults'
    using W = PlayslipWindowId;
    const auto row = [](W id, const QString &what, const QStringList &radios, const QList<QRect> &boxes) {
        QTest::addRow("%s %s", slipOf(id).name, qPrintable(what)) << id << radios << boxes;
    };
    // A row of option boxes: the i-th radio marks the i-th box.
    const auto rowOf = [&](W id, const QString &what, const QStringList &radios, const QList<int> &lefts, int top,
                           QSize size, const QStringList &before = {}, const QList<QRect> &beforeBoxes = {}) {
        for (int i = 0; i < radios.size(); ++i)
            row(id, what + QLatin1Char(' ') + radios.at(i), before + QStringList{radios.at(i)},
                beforeBoxes + QList<QRect>{QRect(QPoint(lefts.at(i), top), size)});
    };
    const auto names = [](const char *pattern, int from, int to) {
        QStringList out;
        for (int i = from; i <= to; ++i)
            out << QString::fromLatin1(pattern).arg(i);
        return out;
    };

    // Lotofácil: 16 to 18 numbers replace the 15; quotas need more than 15 numbers.
    const QSize lf(14, 9), lfQuota(13, 8);
    for (int i = 0; i < 3; ++i)
        row(W::Lotofacil, QStringLiteral("numbers %1").arg(16 + i), {names("RadioButton%1", 11, 13).at(i)},
            {QRect(QPoint(QList<int>{102, 150, 199}.at(i), 459), lf)});
    rowOf(W::Lotofacil, "teimosinha", {"RadioButton5", "RadioButton6", "RadioButton7", "RadioButton14"},
          {54, 102, 150, 199}, 518, lf, {}, slipOf(W::Lotofacil).alwaysMarked);
    const QList<QRect> lf16{QRect(102, 459, 14, 9)};
    rowOf(W::Lotofacil, "tens", {"CB1", "CB2"}, {54, 79}, 543, lfQuota, {"RadioButton11"}, lf16);
    rowOf(W::Lotofacil, "units", names("CB%1", 10, 19), {54, 79, 102, 126, 150, 171, 199, 219, 246, 266}, 557, lfQuota,
          {"RadioButton11"}, lf16);

    // Independência: no quota boxes, whatever the window's quota radios say.
    const QSize ind(19, 13);
    for (int i = 0; i < 3; ++i)
        row(W::Independencia, QStringLiteral("numbers %1").arg(16 + i), {names("RadioButton%1", 11, 13).at(i)},
            {QRect(QPoint(QList<int>{94, 141, 189}.at(i), 303), ind)});
    rowOf(W::Independencia, "teimosinha", {"RadioButton5", "RadioButton6", "RadioButton7", "RadioButton14"},
          {48, 94, 141, 189}, 331, ind, {}, slipOf(W::Independencia).alwaysMarked);
    row(W::Independencia, "quota", {"RadioButton11", "CB2", "CB15"}, {QRect(94, 303, 19, 13)});

    // Quina and São João: the same columns, their own heights; São João's teimosinha keeps
    // the playslip's own height.
    for (W id : {W::Quina, W::SaoJoao}) {
        const bool q = id == W::Quina;
        const QSize mark(16, 10), quota(13, 8);
        rowOf(id, "numbers", {"RB5", "RB6", "RB7"}, {45, 69, 93}, q ? 337 : 508, mark);
        rowOf(id, "teimosinha", {"RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8", "RadioButton11"},
              {70, 118, 167, 218, 265}, q ? 400 : 350, mark);
        const QList<QRect> five{QRect(QPoint(45, q ? 337 : 508), mark)};
        rowOf(id, "tens", {"CB1", "CB2"}, {46, 68}, q ? 438 : 584, quota, {"RB5"}, five);
        rowOf(id, "units", names("CB%1", 10, 19), {46, 68, 91, 115, 139, 162, 187, 210, 233, 257}, q ? 452 : 600, quota,
              {"RB5"}, five);
    }

    // Mega-Sena: the bet sizes and quotas follow the number columns; 13 numbers one pixel right.
    const QList<int> ms{56, 79, 103, 126, 150, 173, 199, 222, 246, 272};
    QList<int> msSizes = ms;
    msSizes[7] = 223;
    rowOf(W::MegaSena, "numbers", names("RB%1", 6, 15), msSizes, 340, {17, 10});
    rowOf(W::MegaSena, "teimosinha", {"RadioButton5", "RadioButton6", "RadioButton7"}, {51, 101, 150}, 414, {17, 10});
    const QList<QRect> ms6{QRect(56, 340, 17, 10)};
    rowOf(W::MegaSena, "tens", names("CB%1", 1, 9), ms, 450, {15, 8}, {"RB6"}, ms6);
    rowOf(W::MegaSena, "units", names("CB%1", 10, 19), ms, 462, {15, 8}, {"RB6"}, ms6);
    row(W::MegaSena, "hundred", {"RB6", "CB20"}, ms6 + QList<QRect>{QRect(56, 473, 15, 8)});
    row(W::MegaSena, "tens, units and hundred", {"RB6", "CB2", "CB15", "CB20"},
        ms6 + QList<QRect>{QRect(79, 450, 15, 8), QRect(173, 462, 15, 8), QRect(56, 473, 15, 8)});

    // Dupla Sena: as Mega-Sena, tens 1 to 5.
    const QList<int> ds{51, 76, 101, 125, 150, 173, 199, 222, 246, 272};
    QList<int> dsSizes = ds;
    dsSizes[7] = 223;
    rowOf(W::DuplaSena, "numbers", names("RB%1", 6, 15), dsSizes, 276, {15, 10});
    rowOf(W::DuplaSena, "teimosinha", {"RadioButton5", "RadioButton6", "RadioButton7"}, {51, 102, 151}, 348, {15, 10});
    const QList<QRect> ds6{QRect(51, 276, 15, 10)};
    rowOf(W::DuplaSena, "tens", names("CB%1", 1, 5), ds, 391, {14, 9}, {"RB6"}, ds6);
    rowOf(W::DuplaSena, "units", names("CB%1", 10, 19), ds, 405, {14, 9}, {"RB6"}, ds6);

    // Lotomania: the mirror bet and the teimosinha share one row.
    rowOf(W::Lotomania, "", {"rb_espelho", "RadioButton5", "RadioButton6", "RadioButton7"}, {39, 233, 256, 279}, 418,
          {16, 10});
}

// One bet of one number on a playslip with the options chosen: the number's box and the
// chosen boxes print, nothing else; back to the defaults, the number's box and what the
// defaults mark (Lotofácil's 15 numbers).
void TestCards::optionBoxes()
{
    QFETCH(PlayslipWindowId, id);
    QFETCH(QStringList, radios);
    QFETCH(QList<QRect>, boxes);
    const Slip &s = slipOf(id);
    Card card(id);
    const int n = s.first == 0 ? 0 : 7;
    const QString bet = s.first == 0 ? QStringLiteral("00") : QStringLiteral("07");
    for (const QString &r : radios) {
        auto *radio = card.f.child<Controls::RadioButton>(card.f.window, qPrintable(r));
        QVERIFY2(radio, qPrintable(r));
        radio->setChecked(true);
    }
    ReportDocument doc = card.print({bet});
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(blackBoxes(doc.page(0)), sorted(boxes + QList<QRect>{box(s, 0, n)}));

    for (const QString &r : s.defaults) {
        auto *radio = card.f.child<Controls::RadioButton>(card.f.window, qPrintable(r));
        QVERIFY2(radio, qPrintable(r));
        radio->setChecked(true);
    }
    doc = card.print({bet});
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(blackBoxes(doc.page(0)), sorted(s.alwaysMarked + QList<QRect>{box(s, 0, n)}));
}

void TestCards::barsSavedAndLoadedReachThePaper_data()
{
    addGames();
}

// Every bar of the grid moved in "Vou Configurar": each number's mark stands at its row bar's
// and its column bar's position plus their offsets. Saved, loaded in a new window and printed
// with the saved mode's button: every number of every bet prints there (with the load's own
// offsets where it has them), page after page.
void TestCards::barsSavedAndLoadedReachThePaper()
{
    QFETCH(PlayslipWindowId, id);
    const Slip &s = slipOf(id);
    const GridBars b = barsOf(id);
    const int k = int(s.tops.size());
    const int rowsPerSlot = int(s.tops.first().size());
    QVERIFY(b.rowOffsets.size() == k * rowsPerSlot);
    QVERIFY(b.columnOffsets.size() == s.lefts.size());
    const auto rowBar = [&](int i) {
        return b.rowBars.isEmpty() ? QStringLiteral("SBdezenasL%1").arg(i + 1) : b.rowBars.at(i);
    };
    const auto columnBar = [&](int c) { return QStringLiteral("SBdezenasLV%1").arg(c + 1); };

    Card card(id);
    PlayslipCalibration *cal = card.f.calibration;
    card.f.check("RB_Configurar");
    // Every bar that the file keeps goes to the middle of its range, one step apart from
    // where it stood, so that no mark stays by chance.
    QHash<QString, int> at;
    for (const BarSpec &bar : cal->mock().spec().bars) {
        if (bar.keyWritten.isEmpty())
            continue;
        Controls::ScrollBar *sb = cal->bar(bar.name);
        QVERIFY(sb);
        const int mid = (sb->minimum() + sb->maximum() + 1) / 2;
        card.f.scroll(bar.name, mid == sb->value() ? mid - 1 : mid);
        at[bar.name] = sb->value();
        QLineEdit *echo = cal->echo(bar.name);
        QVERIFY(echo);
        if (echo->text().isEmpty())   // a bar that writes no echo: the player types it
            echo->setText(QString::number(sb->value()));
    }
    const auto expectedAt = [&](int slot, int n, const QList<int> &rowOffsets, const QList<int> &columnOffsets) {
        const QPoint rc = rowAndColumn(s, n);
        const int r = slot * rowsPerSlot + rc.y();
        const int rowOffset = rowOffsets.at(r);
        return rowOffset == Unfixed ? std::optional<QPoint>()
                                    : QPoint(at.value(columnBar(rc.x())) + columnOffsets.at(rc.x()),
                                             at.value(rowBar(r)) + rowOffset);
    };
    for (int slot = 0; slot < k; ++slot)
        for (int n = s.first; n <= s.last; ++n)
            if (const auto want = expectedAt(slot, n, b.rowOffsets, b.columnOffsets)) {
                const LayoutPoint p = card.f.slip().position(QStringLiteral("QRDBText_%1_%2").arg(slot + 1).arg(n));
                QVERIFY2(QPoint(p.left, p.top) == *want,
                         qPrintable(QStringLiteral("bet %1, number %2 at (%3, %4), not (%5, %6)")
                                        .arg(slot + 1).arg(n).arg(p.left).arg(p.top).arg(want->x()).arg(want->y())));
            }
    QVERIFY(cal->SaveGeometry());

    // A new window in the saved mode.
    card.reopen(id);
    if (b.savedRadio)
        card.f.check(b.savedRadio);
    if (b.loadButton)
        card.f.child<Controls::SpeedButton>(card.f.window, b.loadButton)->Click();
    QCOMPARE(card.f.dialogs->texts(), QStringList());

    // Lotofácil's saved mode prints two bets a playslip.
    const int perPage = b.perPage ? b.perPage : k;
    const QList<QList<int>> p = BetPatterns::telling(s.first, s.last);
    const QList<QList<int>> bets = BetPatterns::spread(p, perPage, false);
    const QStringList texts = BetPatterns::texts(bets);
    auto &preview = ReportPreview::RecordingPresenter::installNew();
    card.f.window->Listapostas().clear();
    for (const QString &t : texts)
        card.f.window->Listapostas().add(t);
    card.f.child<Controls::SpeedButton>(card.f.window, b.printButton)->Click();
    QCOMPARE(preview.shown.size(), 1);
    const ReportDocument doc = preview.shown.first().document;
    ReportPreview::install(nullptr);
    const QList<int> rowOffsets = b.loadRowOffsets.isEmpty() ? b.rowOffsets : b.loadRowOffsets;
    const QList<int> columnOffsets = b.loadColumnOffsets.isEmpty() ? b.columnOffsets : b.loadColumnOffsets;
    QCOMPARE(doc.pageCount(), int(p.size()));
    for (int page = 0; page < doc.pageCount(); ++page) {
        const ReportPage pg = doc.page(page);
        QVERIFY(!pg.bands.isEmpty());
        const QPointF band = pg.bands.first().rect.topLeft();
        QCOMPARE(qRound(band.y()), qRound(LayoutUnits::fromMm(s.topMm)));
        int marked = 0;
        for (int slot = 0; slot < perPage; ++slot)
            for (int n : bets.at(page * perPage + slot)) {
                const QString name = QStringLiteral("QRDBText_%1_%2").arg(slot + 1).arg(n);
                const QList<PageItem> items = pg.itemsNamed(name);
                QVERIFY2(items.size() == 1 && items.first().style->brush == QColor(Qt::black), qPrintable(name));
                ++marked;
                if (const auto want = expectedAt(slot, n, rowOffsets, columnOffsets)) {
                    const QPoint got = (items.first().rect.topLeft() - band).toPoint();
                    QVERIFY2(got == *want, qPrintable(QStringLiteral("page %1, bet %2, number %3 at (%4, %5), not (%6, %7)")
                                                          .arg(page + 1).arg(slot + 1).arg(n).arg(got.x()).arg(got.y())
                                                          .arg(want->x()).arg(want->y())));
                }
            }
        QCOMPARE(int(blackBoxes(pg).size()), marked + int(s.alwaysMarked.size()));
    }
}

void TestCards::independenciaOnePlayslipAPage_data()
{
    QTest::addColumn<int>("topMm");
    QTest::newRow("0 mm") << 0;
    QTest::newRow("3 mm") << 3;
    QTest::newRow("47 mm, as the window opens") << 47;
}

// The player feeds one playslip a page. The Independência playslip (536 px, 141.8 mm) would
// fit twice on an A4 page at a top margin of 3 mm or less, and the second playslip's bets
// would print below the fed one: every record starts its own page, whatever the margin.
void TestCards::independenciaOnePlayslipAPage()
{
    QFETCH(int, topMm);
    const Slip &s = slipOf(PlayslipWindowId::Independencia);
    const QList<QList<int>> bets = BetPatterns::spread(BetPatterns::telling(s.first, s.last), 2, true).mid(0, 5);
    const QStringList texts = BetPatterns::texts(bets);
    Card card(PlayslipWindowId::Independencia);
    card.f.spin("SpinEdit6")->setValue(topMm);
    const ReportDocument doc = card.print(texts);
    QCOMPARE(doc.pageCount(), 3);
    for (int page = 0; page < doc.pageCount(); ++page) {
        const ReportPage pg = doc.page(page);
        QCOMPARE(pg.bands.size(), 1);
        QCOMPARE(qRound(pg.bands.first().rect.top()), qRound(LayoutUnits::fromMm(topMm)));
        QList<QRect> expected = s.alwaysMarked;
        for (int slot = 0; slot < 2 && 2 * page + slot < bets.size(); ++slot)
            for (int n : bets.at(2 * page + slot))
                expected << box(s, slot, n);
        QCOMPARE(blackBoxes(pg), sorted(expected));
    }
}

QTEST_MAIN(TestCards)
#include "tst_cards.moc"
