// What every preset run leaves behind, on every preset page of every composite combiner:
// each row's radio, repeat 1, its run button, then the keep boxes, the count dialog's
// switch and waiting text, the busy picture, the page's radios and run buttons, the pad and
// the boxes compared with what the row's closing steps give.
#include "CompositeTestSupport.h"
#include "DialogService.h"
#include "TFTrevanorcomposto_dsena.h"
#include "TFTrevanorcomposto_lotomania.h"
#include "TFTrevanorcomposto_msena.h"
#include "TFTrevanorcomposto_quina.h"

#include <QAbstractButton>
#include <QMap>
#include <QTest>

namespace {

// Answers every dialog a run raises as a player in a hurry would: OK or Yes, the default
// text, no file; keeps their texts.
class AnyPresetAnswer : public Dialogs::Service {
public:
    // Collected only for the failure message, where they tell what a run said before it went
    // astray.
    QStringList texts;
    // Picks the answer from the dialog's kind first and its buttons second. A box that has no Yes
    // button gets the default Answer unchanged.
    Dialogs::Answer show(const Dialogs::Shown &d, Dialogs::Icon, const QString &defaultText) override
    {
        texts << d.text;
        Dialogs::Answer a;
        // File dialogs are refused, so a run neither loads nor saves a file and its result does
        // not depend on the disk.
        if (d.kind == Dialogs::Kind::OpenFile || d.kind == Dialogs::Kind::SaveFile) {
            a.accepted = false;
            a.button = Dialogs::Cancel;
        } else if (d.kind == Dialogs::Kind::Input) {
            // The Yes button is looked for by its caption in two sets of texts, the program's own
            // and the system box's, because a dialog may carry either wording.
            a.text = defaultText;
        } else if (d.buttons.contains(Dialogs::texts().buttonText(Dialogs::Yes))
                   || d.buttons.contains(Dialogs::systemBoxTexts().buttonText(Dialogs::Yes))) {
            a.button = Dialogs::Yes;
        }
        return a;
    }
};

// Blank-separated lists make one comparable text per field. An empty list gives "", which the
// tables use for "none".
QString spaced(const QStringList &l) { return l.join(QLatin1Char(' ')); }

} // namespace

// Runs the preset rows of each composite window and compares what they leave with the tables at
// the end of the class. A table holds values for the window, for a page and for a single row, and
// runEveryRow() lays them over each other.
class PresetEndStatesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // The state a run leaves, field by field.
    static QMap<QString, QString> endState(CompositeCombiner *w, const Groups::PresetPage &page)
    {
        // Turns the window and the shared count dialog into texts by field name. Lists come out in
        // a fixed order, and the tables have to use the same order, since the texts are compared
        // whole.
        QMap<QString, QString> s;
        QStringList kept;
        // Boxes are numbered from 1 and some may have no keep box, hence the null test. The names
        // are listed in box order, whatever digits they contain.
        for (int b = 1; b <= w->boxCount(); ++b)
            if (Controls::CheckBox *k = w->keepBox(b); k && k->isChecked())
                kept << k->objectName();
        s[QStringLiteral("keep")] = spaced(kept);
        s[QStringLiteral("count")] = FGerarNumJogos->RadioButton1->isChecked() ? QStringLiteral("answers")
                                                                                : QStringLiteral("asks");
        // isHidden() reads the label's own flag. isVisible() would be false whenever the dialog is
        // closed, and the text could then not be told from one taken away. The wording is compared
        // too, because a shown label with other text does not count as waiting.
        const bool waiting =
            !FGerarNumJogos->Label1->isHidden() && FGerarNumJogos->Label1->text() == TFGerarNumJogos::waitText();
        s[QStringLiteral("wait")] = waiting ? QStringLiteral("kept") : QStringLiteral("gone");
        s[QStringLiteral("busy")] = w->isBusyPictureRunning() ? QStringLiteral("running") : QStringLiteral("stopped");
        QStringList radios, buttons;
        // A name that has no widget, or whose widget is no button, is passed over by the cast and
        // simply does not appear in the list.
        auto checkedRadio = [&](const char *name) {
            if (auto *r = qobject_cast<QAbstractButton *>(w->names().widget(QLatin1String(name))); r && r->isChecked())
                radios << QLatin1String(name);
        };
        // The page's anchor radio comes first, then the rows' radios in row order.
        checkedRadio(page.anchor);
        for (const Groups::PresetRow &row : page.rows) {
            // Several rows may name the same radio, and a row may name the anchor, so a radio
            // already listed is not added twice.
            if (!radios.contains(QLatin1String(row.radio)))
                checkedRadio(row.radio);
            // A row's button must exist in the window, as it is used without a null test.
            // isHidden() again looks at the button's own flag, so a button on a tab that is not in
            // front still counts as shown. Buttons shared by rows are listed once, in row order.
            const QLatin1String button(row.button);
            if (!w->names().widget(button)->isHidden() && !buttons.contains(button))
                buttons << button;
        }
        s[QStringLiteral("radio")] = spaced(radios);
        s[QStringLiteral("buttons")] = spaced(buttons);
        // One counter for each state value; the mask keeps the index within the four. Free numbers
        // are counted in states[0] but left out of the text.
        int states[4] = {0, 0, 0, 0};
        // Only numbers up to the window's own count are looked at, so "pool 60" on a pad of 60
        // means that every number is pooled.
        for (int n = 1; n <= w->pad().NumberCount(); ++n)
            ++states[int(w->pad().state(n)) & 3];
        s[QStringLiteral("pad")] =
            QStringLiteral("group %1 fixed %2 pool %3").arg(states[1]).arg(states[2]).arg(states[3]);
        QStringList filled;
        for (int b = 1; b <= w->boxCount(); ++b)
            if (!w->box(b).isEmpty())
                filled << QString::number(b);
        s[QStringLiteral("boxes")] = spaced(filled);
        return s;
    }

    // What the rows of a window leave: per page, then what a row leaves otherwise ("*": not
    // compared for that row).
    struct Expectations {
        // The three maps go from general to particular, and a later one replaces only the fields
        // it names. With wait "kept" here, boxes "1 4" for the page and a pad for the row, all
        // three are compared.
        QMap<QString, QString> all;                    // field -> value, every row of the window
        QMap<QString, QMap<QString, QString>> pages;   // page -> field -> value
        // The key has to match the page and button names exactly. For a key that is not found the
        // row is compared with the window's and page's values alone.
        QMap<QString, QMap<QString, QString>> rows;    // "page/run button" -> field -> value
    };

    // Runs every row of every page of the window, each in a fresh window, and compares what
    // each leaves.
    template <class W>
    void runEveryRow(const Expectations &expected)
    {
        // Starts with no window left open, so that the probe and each row's window are built
        // afresh.
        f->closeAllAndSends();
        // This window serves only to list the rows. Page names and row indexes are copied out of
        // it, because it is closed before the first row runs and each later window brings its own
        // page objects.
        auto *probe = GroupsFixture::openSettled<W>();
        QList<std::pair<QString, int>> rows;   // page, row
        for (const Groups::PresetPage *page : probe->registeredPresetPages())
            for (int r = 0; r < int(page->rows.size()); ++r)
                rows.append({QLatin1String(page->page), r});
        // Without this a window that registers no pages would pass with nothing compared.
        QVERIFY(!rows.isEmpty());
        QStringList seen;
        for (const auto &[pageName, r] : rows) {
            f->closeAllAndSends();
            auto *w = GroupsFixture::openSettled<W>();
            // The page is looked up again by name in the new window, since the row must be run
            // against that window's own registration.
            const Groups::PresetPage *page = nullptr;
            for (const Groups::PresetPage *p : w->registeredPresetPages())
                if (QLatin1String(p->page) == pageName)
                    page = p;
            QVERIFY(page);
            const Groups::PresetRow &row = page->rows[size_t(r)];
            // The page is part of the key because button names are only told apart within a page
            // here, and the tables use the same "page/button" form.
            const QString key = QLatin1String(page->page) + QLatin1Char('/') + QLatin1String(row.button);
            // Rows of a page that share a run button are run once, with the radio of the first of
            // them.
            if (seen.contains(key))
                continue;
            seen << key;
            auto answers = std::make_unique<AnyPresetAnswer>();
            // Ownership passes to the dialog service with the exchange below, so a plain pointer
            // is kept to read the collected texts afterwards.
            AnyPresetAnswer *said = answers.get();
            // The service in use until now is kept here and put back after the run.
            std::unique_ptr<Dialogs::Service> kept = Dialogs::exchange(std::move(answers));
            // The count dialog as an earlier run leaves it: the waiting text shown, the switch off.
            FGerarNumJogos->BeginUnattendedRun();
            // This start is what gives the "wait" field its meaning: "gone" can only come from a
            // run that took the text away, and "kept" from one that left it.
            FGerarNumJogos->RestoreAfterRun();
            // The radio is pressed before the run button, as a player would choose a row and then
            // start it.
            w->names().press(QLatin1String(row.radio));
            // Not every page has a repeat box. Where there is one it is set to 1, so the closing
            // steps are reached after a single round.
            if (page->repeatSpin)
                w->names().setValue(QLatin1String(page->repeatSpin), 1);
            w->names().press(QLatin1String(row.button));
            // The window is allowed to settle before anything is read, so work still queued by the
            // run is not missed.
            GroupsFixture::settle();
            // Copied before the next line, which drops the answering service: the exchange returns
            // it as a temporary that is destroyed at once, and said then points at nothing.
            const QStringList messages = said->texts;
            // The old service is back before any of the checks below. A failing check returns from
            // this function, and the quick answers would otherwise stay in place for later tests.
            Dialogs::exchange(std::move(kept));
            const QMap<QString, QString> got = endState(w, *page);
            QVERIFY(!w->isRunningPreset());
            // Many rows' closing steps leave the count dialog's switch on and the busy picture
            // running; the run's end turns both off, so that later builds anywhere ask again
            // and no picture spins over an idle window.
            QMap<QString, QString> want{{QStringLiteral("count"), QStringLiteral("asks")},
                                        {QStringLiteral("busy"), QStringLiteral("stopped")}};
            // insert() replaces the values of keys that are already there, so the page's values
            // win over the window's, and both win over the two defaults above.
            want.insert(expected.all);
            want.insert(expected.pages.value(pageName));
            // A row without an entry gets an empty map, and the page's values stand as they are.
            const QMap<QString, QString> own = expected.rows.value(key);
            for (auto it = own.cbegin(); it != own.cend(); ++it) {
                // A star removes the field from the comparison. An empty value is different: it
                // demands that the field be empty.
                if (it.value() == QLatin1String("*"))
                    want.remove(it.key());
                else
                    want[it.key()] = it.value();
            }
            // Only the fields in want are compared. The first mismatch ends the window's test, so
            // its later rows are not run; the message names the row, the field, both values and
            // the start of what the dialogs said.
            for (auto it = want.cbegin(); it != want.cend(); ++it)
                QVERIFY2(got.value(it.key()) == it.value(),
                         qPrintable(QStringLiteral("%1 (%2): %3 is \"%4\", not \"%5\" (said: %6)")
                                        .arg(key, QString::fromUtf8(row.radioCaption), it.key(), got.value(it.key()),
                                             it.value(), spaced(messages).left(300))));
        }
    }

private slots:
    // One fixture serves the whole class, while the windows are opened and closed inside the
    // tests.
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Runs after each test, also after one that stopped at a failed check, so a window left open
    // there does not reach the next test.
    void cleanup() { f->closeAllAndSends(); }

    // Each window has its own test, so a mismatch in one does not keep the others from being run.
    void lotofacil() { runEveryRow<TFTrevanorcomposto>(lotofacilEnds()); }
    void megaSena() { runEveryRow<TFTrevanorcomposto_msena>(megaSenaEnds()); }
    void lotomania() { runEveryRow<TFTrevanorcomposto_lotomania>(lotomaniaEnds()); }
    void quina() { runEveryRow<TFTrevanorcomposto_quina>(quinaEnds()); }
    void duplaSena() { runEveryRow<TFTrevanorcomposto_dsena>(duplaSenaEnds()); }

private:
    // The ends as the rows' closing steps give them. Fields: the keep boxes ticked, the
    // page's checked radio, the pad (numbers per state), the page's run buttons shown, the
    // boxes holding lines, the count dialog's switch and its waiting text, which every row
    // finds shown by an earlier run.
    static Expectations lotofacilEnds()
    {
        Expectations e;
        // These pages' runs end by taking the waiting text away.
        e.all = {{"wait", "gone"}};
        // No row of this page has an entry of its own, so whichever radio was pressed,
        // RadioButton2 must be the checked one afterwards. The empty "buttons" asks for every run
        // button of the page to be hidden.
        e.pages["tabsemiprontos"] = {
            {"keep", ""},
            {"radio", "RadioButton2"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", ""},
            {"boxes", ""},
            {"count", "asks"}
        };
        // The names stand in the order of the page's rows, as endState() collects them. Reordering
        // the rows means reordering this text as well.
        e.pages["TabSheet1"] = {
            {"keep", ""},
            {"radio", "RadioButton14"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons",
             "SpeedButton158 SpeedButton160 SpeedButton161 SpeedButton162 SpeedButton163 SpeedButton164 "
             "SpeedButton165 SpeedButton166"},
            {"boxes", ""},
            {"count", "asks"}
        };
        return e;
    }
    static Expectations megaSenaEnds()
    {
        Expectations e;
        // Once shown, the waiting text stays on the dialog whatever a later run does.
        e.all = {{"wait", "kept"}};
        // "count" repeats the default that runEveryRow() sets anyway. Leaving it out, as TabSheet5
        // does, compares the same thing.
        e.pages["TabSheet1"] = {
            {"keep", ""},
            {"radio", "RadioButton2"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "spb_elimina20 spb_elimina30 spb_elimina40 spb_elimina45 spb_elimina54 spb_elimina48"},
            {"boxes", ""},
            {"count", "asks"}
        };
        e.pages["TabSheet5"] = {
            {"keep", "concatenar2"},
            {"radio", "RadioButton17"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons",
             "SpeedButton158 SpeedButton160 SpeedButton161 SpeedButton162 SpeedButton163 SpeedButton164 "
             "SpeedButton165 SpeedButton166 SpeedButton151"},
            {"boxes", ""}
        };
        // The pool of 30 holds for the rows with no entry below, such as SpeedButton176 and
        // SpeedButton190.
        e.pages["TabSheet19"] = {
            {"keep", ""},
            {"radio", "RadioButton18"},
            {"pad", "group 0 fixed 0 pool 30"},
            {"buttons",
             "SpeedButton172 SpeedButton173 SpeedButton174 SpeedButton175 SpeedButton176 SpeedButton177 "
             "SpeedButton178 SpeedButton179 SpeedButton180 SpeedButton181 SpeedButton188 SpeedButton190 "
             "SpeedButton198 SpeedButton204 SpeedButton203 SpeedButton201 SpeedButton202 SpeedButton205 "
             "SpeedButton206 SpeedButton168"},
            {"boxes", "1 4"}
        };
        // Only the pad differs. The rest comes from the page: no keep box, RadioButton18, and
        // lines in boxes 1 and 4.
        e.rows["TabSheet19/SpeedButton172"] = {{"pad", "group 0 fixed 0 pool 3"}};
        e.rows["TabSheet19/SpeedButton173"] = {{"pad", "group 0 fixed 0 pool 6"}};
        e.rows["TabSheet19/SpeedButton174"] = {{"pad", "group 0 fixed 0 pool 15"}};
        e.rows["TabSheet19/SpeedButton175"] = {{"pad", "group 0 fixed 0 pool 20"}};
        e.rows["TabSheet19/SpeedButton177"] = {{"pad", "group 0 fixed 0 pool 40"}};
        e.rows["TabSheet19/SpeedButton178"] = {{"pad", "group 0 fixed 0 pool 3"}};
        e.rows["TabSheet19/SpeedButton179"] = {{"pad", "group 0 fixed 0 pool 6"}};
        e.rows["TabSheet19/SpeedButton180"] = {{"pad", "group 0 fixed 0 pool 10"}};
        e.rows["TabSheet19/SpeedButton181"] = {{"pad", "group 0 fixed 0 pool 16"}};
        e.rows["TabSheet19/SpeedButton188"] = {{"pad", "group 0 fixed 0 pool 20"}};
        // Ends with 40 pooled numbers like SpeedButton177, but with a keep box ticked as well, so
        // both fields are named.
        e.rows["TabSheet19/SpeedButton198"] = {{"keep", "concatenar2"}, {"pad", "group 0 fixed 0 pool 40"}};
        e.rows["TabSheet19/SpeedButton204"] = {{"pad", "group 0 fixed 0 pool 4"}};
        e.rows["TabSheet19/SpeedButton201"] = {{"pad", "group 0 fixed 0 pool 39"}};
        e.rows["TabSheet19/SpeedButton202"] = {{"pad", "group 0 fixed 0 pool 45"}};
        e.rows["TabSheet19/SpeedButton205"] = {{"pad", "group 0 fixed 0 pool 51"}};
        e.rows["TabSheet19/SpeedButton206"] = {{"pad", "group 0 fixed 0 pool 54"}};
        e.rows["TabSheet19/SpeedButton168"] = {{"pad", "group 0 fixed 0 pool 57"}};
        e.pages["TabSheet2"] = {
            {"keep", "concatenar2"},
            {"radio", "RadioButton3"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "spb_15"},
            {"boxes", ""},
            {"count", "asks"}
        };
        // SpeedButton119 is not among the page's shown buttons, and the entry does not change that
        // field, so this row must end with its own run button hidden.
        e.rows["TabSheet2/SpeedButton119"] = {{"keep", "concatenar_total"}};
        e.pages["TabSheet3"] = {
            {"keep", ""},
            {"radio", "RadioButton1"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons",
             "SpeedButton46 SpeedButton18 SpeedButton19 SpeedButton26 SpeedButton112 SpeedButton113 "
             "SpeedButton116"},
            {"boxes", ""},
            {"count", "asks"}
        };
        e.rows["TabSheet3/SpeedButton18"] = {{"keep", "concatenar2"}};
        // As with SpeedButton119 on TabSheet2, the buttons of these two rows are missing from the
        // page's list and are expected to be hidden after their own runs.
        e.rows["TabSheet3/SpeedButton120"] = {{"keep", "concatenar_total"}};
        e.rows["TabSheet3/SpeedButton121"] = {{"keep", "concatenar_total"}};
        // Each button listed here has an entry below, so the page's values only fill in what an
        // entry leaves out. SpeedButton128, for one, takes everything but its radio from here.
        e.pages["TabSheet6"] = {
            {"keep", "concatenar1"},
            {"radio", "rb_20_1"},
            {"pad", "group 0 fixed 0 pool 60"},
            {"buttons", "SpeedButton22 SpeedButton58 SpeedButton115 SpeedButton127 SpeedButton128"},
            {"boxes", ""}
        };
        // The radio is not named, so rb_20_1 from the page still has to be checked. The six group
        // numbers replace the page's 60 pooled ones.
        e.rows["TabSheet6/SpeedButton22"] = {
            {"keep", "concatenar1 concatenar2"},
            {"pad", "group 6 fixed 0 pool 0"},
            {"boxes", "1 2 4"}
        };
        // The empty "keep" overrides the page's concatenar1 and demands that no keep box be
        // ticked. Leaving the field out would ask for concatenar1. The pad stays at 60 pooled.
        e.rows["TabSheet6/SpeedButton58"] = {{"keep", ""}, {"radio", "rb_20_2"}};
        e.rows["TabSheet6/SpeedButton115"] = {
            {"radio", "rb_20_3"},
            {"pad", "group 20 fixed 0 pool 0"},
            {"boxes", "1 4"}
        };
        e.rows["TabSheet6/SpeedButton127"] = {
            {"radio", "rb_20_4"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"boxes", "1 4"}
        };
        e.rows["TabSheet6/SpeedButton128"] = {{"radio", "rb_20_5"}};
        e.pages["TabSheet7"] = {
            {"keep", ""},
            {"radio", "RadioButton6"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "spb_25 SpeedButton32 SpeedButton56 SpeedButton57 SpeedButton59"},
            {"boxes", ""},
            {"count", "asks"}
        };
        // The pad keeps 24 numbers in groups while the boxes stay empty, as the page says: a
        // filled pad does not imply lines in a box.
        e.rows["TabSheet7/SpeedButton56"] = {
            {"radio", "rb_24_3"},
            {"pad", "group 24 fixed 0 pool 0"}
        };
        e.pages["TabSheet8"] = {
            {"keep", ""},
            {"radio", "rb_30"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "spb_30 SpeedButton35 SpeedButton60 SpeedButton111 SpeedButton41"},
            {"boxes", "4"}
        };
        e.rows["TabSheet8/spb_30"] = {{"boxes", "2 3 4"}, {"count", "asks"}};
        // Box numbers are written in rising order as numbers, so 11 comes after 4. A text sorted
        // as words would not match.
        e.rows["TabSheet8/SpeedButton35"] = {
            {"keep", "concatenar2"},
            {"radio", "rb_30_2"},
            {"pad", "group 7 fixed 0 pool 0"},
            {"boxes", "1 2 4 11"}
        };
        e.rows["TabSheet8/SpeedButton60"] = {{"radio", "rb_30_3"}, {"boxes", "1 4"}};
        // This row and SpeedButton41 differ only in their radio. Both take box 4 from the page.
        e.rows["TabSheet8/SpeedButton111"] = {
            {"keep", "concatenar1"},
            {"radio", "rb_30_4"},
            {"pad", "group 30 fixed 0 pool 0"}
        };
        e.rows["TabSheet8/SpeedButton41"] = {
            {"keep", "concatenar1"},
            {"radio", "rb_30_1"},
            {"pad", "group 30 fixed 0 pool 0"}
        };
        // Six keep boxes are ticked and boxes 1 to 6 hold lines. The names' digits do not run from
        // 1 to 6, so they cannot be read as box numbers.
        e.pages["TabSheet10"] = {
            {"keep", "concatenar1 concatenar2 concatenar4 concatenar5 concatenar5x concatenar6x"},
            {"radio", "rb_36"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "SpeedButton36 SpeedButton37 SpeedButton38"},
            {"boxes", "1 2 3 4 5 6"}
        };
        // Replaces both lists whole, since a field's text is not merged with the page's: two keep
        // boxes are left of the six, and only box 11 has lines.
        e.rows["TabSheet10/SpeedButton36"] = {{"keep", "concatenar2 concatenar_total"}, {"boxes", "11"}};
        e.rows["TabSheet10/SpeedButton37"] = {{"radio", "rb_36_1"}};
        e.rows["TabSheet10/SpeedButton38"] = {{"radio", "rb_36_2"}};
        e.pages["TabSheet9"] = {
            {"keep", ""},
            {"radio", "RadioButton8"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "SpeedButton31 SpeedButton34 SpeedButton117 SpeedButton118"},
            {"boxes", ""}
        };
        // All 60 pad numbers are in groups here and after SpeedButton118, while the page's other
        // rows leave the pad empty.
        e.rows["TabSheet9/SpeedButton117"] = {
            {"keep", "concatenar1"},
            {"radio", "rb_diamante3"},
            {"pad", "group 60 fixed 0 pool 0"},
            {"boxes", "1 4"}
        };
        e.rows["TabSheet9/SpeedButton118"] = {
            {"keep", "concatenar1"},
            {"radio", "rb_diamante4"},
            {"pad", "group 60 fixed 0 pool 0"},
            {"boxes", "1 4"}
        };
        e.pages["TabSheet18"] = {
            {"keep", "concatenar1"},
            {"radio", "rb_40"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "SpeedButton124 SpeedButton125"},
            {"boxes", "1 4"}
        };
        e.rows["TabSheet18/SpeedButton125"] = {{"radio", "rb_40_1"}};
        // A single run button and no entries below, so these values describe the page completely.
        e.pages["TabSheet12"] = {
            {"keep", "concatenar1"},
            {"radio", "rb_grupo2"},
            {"pad", "group 25 fixed 0 pool 0"},
            {"buttons", "SpeedButton64"},
            {"boxes", "1 4"}
        };
        e.pages["TabSheet13"] = {
            {"keep", ""},
            {"radio", "RadioButton11"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "SpeedButton55 spb12dez SpeedButton130 SpeedButton138"},
            {"boxes", ""},
            {"count", "asks"}
        };
        e.rows["TabSheet13/SpeedButton130"] = {
            {"keep", "concatenar1"},
            {"radio", "srb_10"},
            {"pad", "group 60 fixed 0 pool 0"},
            {"boxes", "1 4"}
        };
        // All 60 numbers are pooled, where SpeedButton130 has the same 60 in groups. The boxes are
        // not named, so they must be empty as the page says.
        e.rows["TabSheet13/SpeedButton138"] = {
            {"keep", "concatenar1"},
            {"radio", "rb_varios"},
            {"pad", "group 0 fixed 0 pool 60"}
        };
        // The entries below are of two kinds. Some name a radio and a group count and keep
        // concatenar1 from here; the others only clear "keep", and so end with RadioButton14 and
        // an empty pad. Both kinds leave lines in box 4 alone.
        e.pages["TabSheet15"] = {
            {"keep", "concatenar1"},
            {"radio", "RadioButton14"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons",
             "SpeedButton65 SpeedButton80 SpeedButton81 SpeedButton68 SpeedButton69 SpeedButton70 "
             "SpeedButton71 SpeedButton72 SpeedButton73 SpeedButton74 SpeedButton76 SpeedButton77 "
             "SpeedButton78 SpeedButton91 SpeedButton103 SpeedButton104 SpeedButton92 SpeedButton93 "
             "SpeedButton84 SpeedButton95 SpeedButton96 SpeedButton98 SpeedButton99 SpeedButton100 "
             "SpeedButton101 SpeedButton83 SpeedButton94 SpeedButton102 SpeedButton105 SpeedButton107 "
             "SpeedButton108 SpeedButton109 SpeedButton110"},
            {"boxes", "4"},
            {"count", "asks"}
        };
        e.rows["TabSheet15/SpeedButton65"] = {{"radio", "rb_conc_1ms"}, {"pad", "group 10 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton80"] = {{"radio", "rb_conc_12ms"}, {"pad", "group 12 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton81"] = {{"radio", "rb_conc_13ms"}, {"pad", "group 15 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton68"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton69"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton70"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton71"] = {{"radio", "rb_conc_5ms"}, {"pad", "group 30 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton72"] = {{"radio", "rb_conc_6ms"}, {"pad", "group 35 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton73"] = {{"radio", "rb_conc_7ms"}, {"pad", "group 40 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton74"] = {{"radio", "rb_conc_8ms"}, {"pad", "group 45 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton76"] = {{"radio", "rb_conc_9ms"}, {"pad", "group 50 fixed 0 pool 0"}};
        // The group counts do not follow the digits in the radio names: rb_conc_9ms ends with 50
        // numbers, this one with 20 and the next with 60.
        e.rows["TabSheet15/SpeedButton77"] = {{"radio", "rb_conc_10ms"}, {"pad", "group 20 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton78"] = {{"radio", "rb_conc_11ms"}, {"pad", "group 60 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton91"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton103"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton104"] = {{"radio", "rb_conc_13ms2"}, {"pad", "group 15 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton92"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton93"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton84"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton95"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton96"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton98"] = {{"radio", "rb_conc_7ms2"}, {"pad", "group 40 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton99"] = {{"radio", "rb_conc_8ms2"}, {"pad", "group 45 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton100"] = {{"radio", "rb_conc_9ms2"}, {"pad", "group 50 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton101"] = {{"radio", "rb_conc_10ms2"}, {"pad", "group 20 fixed 0 pool 0"}};
        // A radio ending in 2 need not match its namesake. rb_conc_10ms and rb_conc_10ms2 both
        // leave 20 numbers, but rb_conc_11ms leaves 60 and rb_conc_11ms2 leaves 36.
        e.rows["TabSheet15/SpeedButton83"] = {{"radio", "rb_conc_11ms2"}, {"pad", "group 36 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton94"] = {{"radio", "rb_conc_14ms2"}, {"pad", "group 42 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton102"] = {{"radio", "rb_conc_15ms2"}, {"pad", "group 35 fixed 0 pool 0"}};
        e.rows["TabSheet15/SpeedButton105"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton107"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton108"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton109"] = {{"keep", ""}};
        e.rows["TabSheet15/SpeedButton110"] = {{"keep", ""}};
        e.pages["TabSheet14"] = {
            {"keep", ""},
            {"radio", "rb_concatenar_5"},
            {"pad", "group 0 fixed 0 pool 60"},
            {"buttons", "SpeedButton67"},
            {"boxes", ""}
        };
        // The pool of 40 belongs to SpeedButton215 and SpeedButton244, which have no entry. With
        // them the rows form two series, 32, 36, 40, 44, 48 and 30, 35, 40, 45, 50.
        e.pages["TabSheet20"] = {
            {"keep", ""},
            {"radio", "RadioButton19"},
            {"pad", "group 0 fixed 0 pool 40"},
            {"buttons",
             "SpeedButton218 SpeedButton217 SpeedButton215 SpeedButton216 SpeedButton247 SpeedButton246 "
             "SpeedButton244 SpeedButton245"},
            {"boxes", "1 4"}
        };
        e.rows["TabSheet20/SpeedButton218"] = {{"pad", "group 0 fixed 0 pool 32"}};
        e.rows["TabSheet20/SpeedButton217"] = {{"pad", "group 0 fixed 0 pool 36"}};
        e.rows["TabSheet20/SpeedButton216"] = {{"pad", "group 0 fixed 0 pool 44"}};
        // Ends the first series. Its button, like SpeedButton248's in the second, is not in the
        // page's list and must be hidden afterwards.
        e.rows["TabSheet20/SpeedButton219"] = {{"pad", "group 0 fixed 0 pool 48"}};
        e.rows["TabSheet20/SpeedButton247"] = {{"pad", "group 0 fixed 0 pool 30"}};
        e.rows["TabSheet20/SpeedButton246"] = {{"pad", "group 0 fixed 0 pool 35"}};
        e.rows["TabSheet20/SpeedButton245"] = {{"pad", "group 0 fixed 0 pool 45"}};
        e.rows["TabSheet20/SpeedButton248"] = {{"pad", "group 0 fixed 0 pool 50"}};
        // SpeedButton20 has no entry and ends exactly as written here. The other rows check their
        // own radio.
        e.pages["TabSheet21"] = {
            {"keep", ""},
            {"radio", "RadioButton4"},
            {"pad", "group 0 fixed 0 pool 60"},
            {"buttons",
             "SpeedButton20 SpeedButton277 SpeedButton281 SpeedButton282 SpeedButton284 SpeedButton283 "
             "SpeedButton286 SpeedButton285 SpeedButton287 SpeedButton288 SpeedButton23"},
            {"boxes", ""}
        };
        e.rows["TabSheet21/SpeedButton277"] = {{"radio", "rbtv_8_1"}};
        e.rows["TabSheet21/SpeedButton281"] = {{"radio", "rbtv_9_1"}};
        e.rows["TabSheet21/SpeedButton282"] = {{"radio", "rbtv_10_1"}};
        e.rows["TabSheet21/SpeedButton284"] = {{"radio", "rbtv_11_1"}};
        e.rows["TabSheet21/SpeedButton283"] = {{"radio", "rbtv_12_1"}};
        e.rows["TabSheet21/SpeedButton286"] = {{"radio", "rbtv_15_1"}};
        e.rows["TabSheet21/SpeedButton285"] = {{"radio", "rbtv_18_1"}};
        e.rows["TabSheet21/SpeedButton287"] = {{"radio", "rbtv_20_1"}};
        e.rows["TabSheet21/SpeedButton288"] = {{"radio", "rbtv_24_1"}};
        // The one row here that leaves the pad empty; the others end with all 60 numbers pooled.
        e.rows["TabSheet21/SpeedButton23"] = {{"radio", "rbt_matriz_1"}, {"pad", "group 0 fixed 0 pool 0"}};
        return e;
    }
    static Expectations lotomaniaEnds()
    {
        Expectations e;
        // Once shown, the waiting text stays on the dialog whatever a later run does.
        e.all = {{"wait", "kept"}};
        e.pages["TabSheet2"] = {
            {"keep", ""},
            {"radio", "RadioButton1"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "spb_elimina20_1 spb_elimina30_1 SpeedButton23 SpeedButton82 SpeedButton78 SpeedButton119"},
            {"boxes", ""},
            {"count", "asks"}
        };
        // Unlike the late rows on some Mega-Sena pages, this one's button is in the page's list,
        // so it must still be shown after the run.
        e.rows["TabSheet2/SpeedButton119"] = {
            {"keep", "concatenartotal1"},
            {"radio", "rb_eliminar40"},
            {"boxes", "1 11"}
        };
        e.pages["TabSheet17"] = {
            {"keep", ""},
            {"radio", "RadioButton14"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "SpeedButton158 SpeedButton160 SpeedButton161 SpeedButton152 SpeedButton162 SpeedButton170"},
            {"boxes", "10"}
        };
        // This row and the two after it leave no lines, so the empty value has to override the
        // page's box 10, which holds for the remaining rows.
        e.rows["TabSheet17/SpeedButton152"] = {{"boxes", ""}};
        e.rows["TabSheet17/SpeedButton162"] = {{"boxes", ""}};
        e.rows["TabSheet17/SpeedButton170"] = {{"boxes", ""}};
        e.pages["TabSheet18"] = {
            {"keep", ""},
            {"radio", "rbt_3"},
            {"pad", "group 42 fixed 0 pool 0"},
            {"buttons", "SpeedButton178"},
            {"boxes", "10"}
        };
        e.pages["TabSheet21"] = {
            {"keep", ""},
            {"radio", "RadioButton18"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "SpeedButton190"},
            {"boxes", ""}
        };
        // SpeedButton200, SpeedButton201 and SpeedButton202 end exactly like this, with 50 pooled
        // numbers and lines in boxes 2 and 4.
        e.pages["TabSheet19"] = {
            {"keep", "concatenar3"},
            {"radio", "RadioButton15"},
            {"pad", "group 0 fixed 0 pool 50"},
            {"buttons", "SpeedButton200 SpeedButton201 SpeedButton202 SpeedButton203 SpeedButton208 SpeedButton192"},
            {"boxes", "2 4"}
        };
        e.rows["TabSheet19/SpeedButton203"] = {{"pad", "group 0 fixed 0 pool 70"}};
        e.rows["TabSheet19/SpeedButton208"] = {{"pad", "group 0 fixed 0 pool 80"}};
        // Overrides every field the page names except the buttons. 100 pooled numbers need a pad
        // that goes up to 100, whose last number is the one written 00.
        e.rows["TabSheet19/SpeedButton192"] = {
            {"keep", ""},
            {"radio", "rbt_30_1"},
            {"pad", "group 0 fixed 0 pool 100"},
            {"boxes", ""}
        };
        return e;
    }
    static Expectations quinaEnds()
    {
        Expectations e;
        // Once shown, the waiting text stays on the dialog whatever a later run does.
        e.all = {{"wait", "kept"}};
        e.pages["TabSheet1"] = {
            {"keep", ""},
            {"radio", "RadioButton2"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "spb_eliminar40_b"},
            {"boxes", ""},
            {"count", "asks"}
        };
        // On this page one run button is shown at a time, so each row with an entry names its own
        // button in place of the page's spb_eliminar40_b.
        e.rows["TabSheet1/spb_eliminar50"] = {{"buttons", "spb_eliminar50"}};
        e.rows["TabSheet1/spb_eliminar60"] = {{"keep", "concatenar3"}, {"buttons", "spb_eliminar60"}};
        e.rows["TabSheet1/spb_eliminar70"] = {{"buttons", "spb_eliminar70"}};
        e.rows["TabSheet1/spb_eliminar75"] = {{"keep", "concatenar_quina"}, {"buttons", "spb_eliminar75"}};
        // No run button may be left showing, not even that of the row just run.
        e.pages["TabSheet2"] = {
            {"keep", ""},
            {"radio", "RadioButton7"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", ""},
            {"boxes", ""}
        };
        e.rows["TabSheet2/SpeedButton11"] = {{"keep", "concatenar3"}};
        // These are the values of the first row, SpeedButton158. Each further row checks its own
        // radio, whose number equals the group count: rbt_7 leaves 7 numbers, rbt_20 leaves 20.
        e.pages["TabSheet3"] = {
            {"keep", ""},
            {"radio", "rbt_6"},
            {"pad", "group 6 fixed 0 pool 0"},
            {"buttons",
             "SpeedButton158 SpeedButton160 SpeedButton161 SpeedButton162 SpeedButton163 SpeedButton164 "
             "SpeedButton165 SpeedButton166 SpeedButton140"},
            {"boxes", ""}
        };
        e.rows["TabSheet3/SpeedButton160"] = {{"radio", "rbt_7"}, {"pad", "group 7 fixed 0 pool 0"}};
        e.rows["TabSheet3/SpeedButton161"] = {{"radio", "rbt_8"}, {"pad", "group 8 fixed 0 pool 0"}};
        e.rows["TabSheet3/SpeedButton162"] = {{"radio", "rbt_9"}, {"pad", "group 9 fixed 0 pool 0"}};
        e.rows["TabSheet3/SpeedButton163"] = {{"radio", "rbt_10"}, {"pad", "group 10 fixed 0 pool 0"}};
        e.rows["TabSheet3/SpeedButton164"] = {{"radio", "rbt_11"}, {"pad", "group 11 fixed 0 pool 0"}};
        e.rows["TabSheet3/SpeedButton165"] = {{"radio", "rbt_15"}, {"pad", "group 15 fixed 0 pool 0"}};
        e.rows["TabSheet3/SpeedButton166"] = {{"radio", "rbt_18"}, {"pad", "group 18 fixed 0 pool 0"}};
        e.rows["TabSheet3/SpeedButton140"] = {{"radio", "rbt_20"}, {"pad", "group 20 fixed 0 pool 0"}};
        return e;
    }
    static Expectations duplaSenaEnds()
    {
        Expectations e;
        // Once shown, the waiting text stays on the dialog whatever a later run does.
        e.all = {{"wait", "kept"}};
        e.pages["TabSheet1"] = {
            {"keep", ""},
            {"radio", "RadioButton2"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "spb_elimina20 spb_elimina30 spb_elimina40"},
            {"boxes", ""},
            {"count", "asks"}
        };
        // The button is not in the page's list, so it must be hidden at the end, and the run
        // leaves one keep box ticked where the other rows leave none.
        e.rows["TabSheet1/spb_elimina48"] = {{"keep", "concatenar1"}};
        e.pages["TabSheet3"] = {
            {"keep", ""},
            {"radio", "RadioButton4"},
            {"pad", "group 0 fixed 0 pool 0"},
            {"buttons", "spb_24"},
            {"boxes", ""}
        };
        return e;
    }

};

// A full application is started here, unlike in the pad's test, because the rows are run in real
// windows.
QTEST_MAIN(PresetEndStatesTest)
#include "tst_preset_end_states.moc"
