// Toolbar buttons run their steps in order: bars, releases, reload, window.
#include "BarsFixture.h"
#include "LayoutSet.h"
#include "PlayslipWindow.h"
#include "TFrm_resultados.h"
#include "ConfIni.h"
#include "DeliveredLook.h"
#include "IniFile.h"
#include "Services.h"
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QToolBar>

namespace {

// Joins the short codes in the order given, without sorting: Quina followed by Lotomania gives "QN
// LM", and an empty list gives an empty string. A game missing from the table would add an empty
// entry, because value() returns a default.
QString codes(const QList<GameCode> &games)
{
    static const QHash<GameCode, QString> names{{GameCode::Lotofacil, "LF"}, {GameCode::Quina, "QN"},
        {GameCode::MegaSena, "MS"}, {GameCode::DuplaSena, "DS"}, {GameCode::Lotomania, "LM"}};
    QStringList out;
    for (GameCode g : games)
        out << names.value(g);
    return out.join(' ');
}

// Compared as text with what codes() returns, so the order here must match the order in which the
// fixture lists toolbars and panels.
constexpr const char *All = "LF QN MS DS LM";

} // namespace

// Each test clicks a toolbar button and checks the state it leaves: side strip, toolbars, panels,
// released windows, reloads and the opened window. openerRows() carries most of this as a table;
// the other tests cover what a row cannot express, such as a failing reload, a refused download or
// the real print windows.
class ToolbarsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<BarsFixture> f;

private Q_SLOTS:
    // Runs before every data row as well, so bars shown or windows opened by one row are not
    // carried over in the fixture.
    void init() { f = std::make_unique<BarsFixture>(); }
    void cleanup() { f.reset(); }

    // The buttons column includes the "Informações da" button but not spb_versao: Quina's 16 is 15
    // ordinary buttons plus 1, while Lotofácil's 24 has none of that kind.
    void everyToolbarHasItsButtons_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("label");
        QTest::newRow("Lotofácil") << "CoolBar1" << 24 << "Lotofácil";
        QTest::newRow("Quina") << "CoolBar2" << 16 << "Quina";
        QTest::newRow("Mega-Sena") << "CoolBar3" << 17 << "Megasena";
        QTest::newRow("Dupla Sena") << "CoolBar7" << 16 << "DUPLASENA";
        QTest::newRow("Lotomania") << "CoolBar10" << 15 << "Lotomania";
    }
    void everyToolbarHasItsButtons()
    {
        QFETCH(QString, bar);
        QFETCH(int, buttons);
        QFETCH(QString, label);
        auto *b = f->main->findChild<QToolBar *>(bar);
        QVERIFY(b);
        int count = 0, info = 0;
        // Direct children only, so a button nested deeper in the bar would not be counted; the
        // label search below goes through all levels.
        for (auto *s : b->findChildren<Controls::SpeedButton *>(Qt::FindDirectChildrenOnly)) {
            if (s->objectName() == QLatin1String("spb_versao"))
                continue;
            if (s->text() == QStringLiteral("Informações da")) {
                // Counted apart because it has its own fixed size and is not held to the autoRaise
                // check.
                ++info;
                QCOMPARE(s->size(), QSize(105, 35));
                continue;
            }
            ++count;
            QVERIFY2(s->autoRaise(), qPrintable(s->objectName()));
        }
        // Lotofácil has the label only; the others have "Informações da" in front of theirs.
        QCOMPARE(count + info, buttons);
        QCOMPARE(info, bar == QLatin1String("CoolBar1") ? 0 : 1);
        bool labelFound = false;
        for (auto *l : b->findChildren<QLabel *>())
            labelFound |= l->text() == label;
        QVERIFY(labelFound);
        // These two size checks look at the same two buttons in every row, whatever bar the row
        // names.
        QCOMPARE(f->button("spb_aleatorios")->size(), QSize(35, 35));
        QCOMPARE(f->button("spb_coolbar_lotofacil")->size(), QSize(32, 32));
    }

    // A player tells the buttons apart by their glyphs: no two of one toolbar look alike,
    // the nine statistics buttons of Lotofácil (per number, per pair … per twelve) included.
    void everyButtonOfABarHasAGlyphOfItsOwn()
    {
        // The glyphs the player sees come from the delivered icon theme.
        f.reset();
        // Applied between the two fixtures, so the buttons under test are created with the
        // delivered theme already in place.
        Look::applyDeliveredLook();
        // Stops here if the theme is not found, before any comparison of glyphs that would mean
        // little without it.
        QVERIFY(QIcon::hasThemeIcon(QStringLiteral("x-office-presentation")));
        f = std::make_unique<BarsFixture>();
        for (const char *bar : {"CoolBar1", "CoolBar2", "CoolBar3", "CoolBar7", "CoolBar10"}) {
            auto *b = f->main->findChild<QToolBar *>(QLatin1String(bar));
            QVERIFY(b);
            // Keyed by pixels with the button's name as value, so a failure can name both buttons
            // that look alike.
            QHash<QByteArray, QString> seen;
            int glyphs = 0;
            for (auto *s : b->findChildren<Controls::SpeedButton *>(Qt::FindDirectChildrenOnly)) {
                if (s->icon().isNull())
                    continue;
                // One size and one pixel format make the byte strings comparable. ARGB32 takes
                // four bytes a pixel, so a 28 x 28 image gives 3136 bytes with no row padding.
                QImage image = s->icon().pixmap(QSize(28, 28)).toImage().convertToFormat(QImage::Format_ARGB32);
                // QByteArray copies the bytes, so the key stays valid after image goes out of
                // scope at the end of the pass.
                const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
                // value() returns an empty name for an unknown key and inserts nothing, so
                // building the message cannot disturb the table.
                QVERIFY2(!seen.contains(pixels), qPrintable(s->objectName() + " looks like " + seen.value(pixels)));
                seen.insert(pixels, s->objectName());
                ++glyphs;
            }
            // Buttons without an icon are skipped above, so this floor keeps a bar with few or no
            // icons from passing. It fits the smallest bar: Lotomania's 15 buttons less its
            // information button leave 14.
            QVERIFY(glyphs >= 14);
        }
        // With no text on these nine, the glyph is all that tells them apart on the button itself.
        for (const char *name : {"spb_pedra", "spb_duque", "spb_terno", "spb_quadra", "spb_quina", "spb_sena",
                                 "spb_Oitavo", "spb_nono", "spb_doze"})
            QVERIFY2(!f->button(name)->icon().isNull() && f->button(name)->text().isEmpty(), name);
    }

    // The toolbars and panels columns hold what is still visible after the click, starting from
    // everything shown, so All means the button left them alone. An empty releasedClass or opens
    // skips that check, but an empty reloads demands that nothing was reloaded.
    void openerRows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("strip");
        QTest::addColumn<QString>("toolbars");
        QTest::addColumn<QString>("panels");
        QTest::addColumn<QString>("releasedClass");
        QTest::addColumn<QString>("reloads");   // "MS" or "LM!" (connection closed too)
        QTest::addColumn<QString>("opens");

        QTest::newRow("LF cards: S + panel") << "spb_aleatorios" << true << All << "LF" << "" << "" << "TFrm_gerarcartoeslotofacil";
        QTest::newRow("LF finder: S + bar") << "spb_estatistica" << true << "LF" << All << "" << "LF" << "Tfrm_estatisticas";
        QTest::newRow("LF chooser: no bars") << "spb_grupos" << false << All << All << "" << "LF" << "Tfrm_escolhadegrupos";
        QTest::newRow("LF partition") << "spb_doze" << true << "LF" << All << "" << "" << "TfrmEstatPDoze";
        // A full row: the strip shows, only Quina's toolbar and panel remain, the open
        // Tfrm_megasena is destroyed, Quina is reloaded once and Tfrm_quina opens at the corner.
        QTest::newRow("QN combos: S + full") << "spb_novo_quina" << true << "QN" << "QN" << "Tfrm_megasena" << "QN" << "Tfrm_quina";
        QTest::newRow("QN chooser: full, no strip") << "spb_grupos_quina" << false << "QN" << "QN" << "Tfrm_escolhadegrupos" << "QN" << "Tfrm_escolhadegrupos_quina";
        // The last column is empty, so this row checks bars and reload only and makes no claim
        // about a window.
        QTest::newRow("QN links reload LF") << "spb_link_quina" << false << All << All << "" << "LF" << "";
        QTest::newRow("MS per-number: S + bar") << "spb_pedra_m" << true << "MS" << All << "" << "MS" << "TfrmMegaSenaEstatisticas";
        QTest::newRow("MS results reload MS") << "spb_resultado_m" << true << "MS" << "MS" << "TfrmResultadosGanhadoresquina"
                                              << "MS" << "TfrmResultadosGanhadoresmegasena";
        QTest::newRow("MS print") << "spb_preview_m" << true << "MS" << "MS" << "Tfrm_escolhapreview_quina" << "MS" << "Tfrm_Preview_msena";
        // Every print button frees the other games' print windows first.
        QTest::newRow("LF print") << "spb_preview" << true << "LF" << All << "Tfrm_Preview_lotomania" << ""
                                  << "Tfrm_escolhapreview_independencia";
        QTest::newRow("DS print") << "spb_preview_duplsena" << true << All << "DS" << "Tfrm_Preview_msena" << ""
                                  << "Tfrm_Preview_dplsena";
        QTest::newRow("DS chooser: panel, no strip") << "spb_gerargrupos_dplsena" << false << All << "DS" << "" << "DS" << "Tfrm_escolhadegrupos_dplsena";
        QTest::newRow("LM print") << "spb_preview_lotomania" << true << All << "LM" << "Tfrm_escolhapreview_quina" << ""
                                  << "Tfrm_Preview_lotomania";
        QTest::newRow("LM chooser closes the connection") << "spb_geragrupos_lotomania" << false << All << "LM" << "" << "LM!" << "Tfrm_escolhadegrupos_lotomania";
        QTest::newRow("LM results reload LM") << "spb_resultados_lotomania" << true << All << "LM" << "" << "LM"
                                              << "TfrmResultadosGanhadores_lotomania";
        QTest::newRow("DS links reload nothing") << "spb_link_dplsena" << false << All << All << "" << "" << "";
        QTest::newRow("DS side strip") << "spbcoolbar_dplsena" << true << All << All << "" << "" << "";
    }
    void openerRows()
    {
        QFETCH(QString, button);
        QFETCH(bool, strip);
        QFETCH(QString, toolbars);
        QFETCH(QString, panels);
        QFETCH(QString, releasedClass);
        QFETCH(QString, reloads);
        QFETCH(QString, opens);

        if (!opens.isEmpty())
            f->fake(opens);
        // QPointer turns null when the widget is destroyed, which tells a real release from a
        // window that was merely hidden.
        QPointer<QWidget> released;
        if (!releasedClass.isEmpty()) {
            f->fake(releasedClass);
            // The window has to be open before the click, or its absence afterwards would prove
            // nothing.
            released = OpenToolWindow(releasedClass);
            QVERIFY(released);
        }
        // Shown after the setup above and just before the click, so any bar found hidden later was
        // hidden by the button.
        f->everyBarShown();
        // Drops anything recorded during setup; only reloads caused by the click are compared.
        f->reloads.clear();

        f->button(qPrintable(button))->Click();
        BarsFixture::settle();

        QCOMPARE(!f->main->Panel2->isHidden(), strip);
        if (strip)
            QCOMPARE(f->main->Panel2->width(), 40);
        QCOMPARE(codes(f->visibleToolbars()), toolbars);
        QCOMPARE(codes(f->visiblePanels()), panels);
        // A row's releasedClass must differ from its opens: this block requires no live window of
        // the first, the block at the end requires one of the second.
        if (!releasedClass.isEmpty()) {
            QVERIFY(!released);
            QVERIFY(!f->ref(releasedClass));
        }
        // The pieces are joined without a separator, so the count is checked too: two Lotofácil
        // reloads would read "LFLF" and fail against "LF". A Lotomania reload that closes the
        // connection reads "LM!".
        QString reloadText;
        for (const auto &r : f->reloads)
            reloadText += codes({r.game}) + (r.closeConnection ? "!" : "");
        QCOMPARE(reloadText, reloads);
        if (!opens.isEmpty()) {
            QWidget *w = f->ref(opens);
            QVERIFY(w);
            QCOMPARE(ToolWindows::frameOf(w)->pos(), QPoint(0, 0));
        }
    }

    void unregisteredClassOpensNothing()
    {
        f->button("spb_complemento_quina")->Click();   // its window class is not built here
        QCOMPARE(f->children(), 0);
        // The bar step must have its effect even though no window could be opened.
        QVERIFY(!f->main->CoolBar6->isHidden());
    }

    void printButtonOpensTheRealWindowOnce()
    {
        // Later counts are relative to this one, so layout sets that already exist do not affect
        // the result.
        const int liveSets = LayoutSet::liveCount();
        f->button("spb_preview_lotomania")->Click();
        QPointer<QWidget> lotomania = f->ref("Tfrm_Preview_lotomania");
        // qobject_cast gives null for a null pointer and for another type, so this covers both
        // presence and class.
        QVERIFY(qobject_cast<PlayslipWindow *>(lotomania));
        QCOMPARE(LayoutSet::liveCount(), liveSets + 1);
        // The Mega-Sena print button releases the other game's window, and its layouts with it.
        f->button("spb_preview_m")->Click();
        BarsFixture::settle();
        QVERIFY(lotomania.isNull());
        auto *first = qobject_cast<PlayslipWindow *>(f->ref("Tfrm_Preview_msena"));
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QString("Preview Megasena"));
        // Still one above the start: Lotomania's set went and Mega-Sena's came. A set that
        // outlived its window would make it two.
        QCOMPARE(LayoutSet::liveCount(), liveSets + 1);
        // The address is kept to compare identity; an equal set built anew on the second press
        // would not pass.
        LayoutSet *layouts = &first->layouts();
        f->button("spb_preview_m")->Click();
        QCOMPARE(f->ref("Tfrm_Preview_msena"), first);
        QCOMPARE(&first->layouts(), layouts);   // a second press keeps the same layouts
        QCOMPARE(LayoutSet::liveCount(), liveSets + 1);
    }

    void reloadFailureSkipsTheRest()
    {
        // Faked so that its absence at the end is due to the exception and not to a class that
        // cannot be opened.
        f->fake("Tfrm_quina");
        f->fake("Tfrm_lotofacil");
        QPointer<QWidget> old = OpenToolWindow("Tfrm_lotofacil");
        GameBars::setDrawReloader([](GameCode, bool) { throw std::runtime_error("database gone"); });
        // The exception has to travel out through Click() to the caller; a handler that swallowed
        // it would fail here.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, f->button("spb_novo_quina")->Click());
        BarsFixture::settle();
        QVERIFY(!old);                       // released before the reload stays released
        QVERIFY(!f->ref("Tfrm_quina"));      // the window is not opened
        // Together these checks fix the order: bars and release have happened when the reload
        // throws, the opening has not.
        QVERIFY(!f->main->CoolBar2->isHidden());
    }

    void resultsDownloadRefusedWhileAWindowIsOpen()
    {
        f->fake("Tfrm_lotofacil");
        QWidget *w = OpenToolWindow("Tfrm_lotofacil");
        // A minimized window still counts as open for the refusal.
        ToolWindows::frameOf(w)->showMinimized();
        f->everyBarShown();
        f->button("spb_atualizar_quina")->Click();
        // Compared exactly, including the carriage return in the middle of the text.
        QCOMPARE(f->dialogs->texts(),
                 QStringList{"Para atualizar seus dados por favor \rFeche os formulários que estão abertos primeiro"});
        QVERIFY(!ToolWindowReference<TFrm_resultados>());
        // All bars were shown before the click, so the full list means the refusal came without
        // hiding any of them.
        QCOMPARE(codes(f->visibleToolbars()), QString(All));
        QVERIFY(f->main->Panel2->isHidden());
    }

    // importButton is matched against object names, and that match is case-sensitive: "button3"
    // starts with a small letter, the others with a capital.
    void resultsDownloadSetUpPerGame_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("importButton");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("first");
        // Selecting "Primeiro" runs its click handler, which gives the button its own caption.
        QTest::newRow("LF") << "spb_atualizar" << "button3" << "Atualizar Resultados da Lotofácil" << "RBT3";
        QTest::newRow("MS") << "spb_atualizar_m" << "Button2" << "Atualizar Resultados da Megasena" << "RBTMS3";
        QTest::newRow("LM") << "spb_atualizar_lotomania" << "Button4" << "Atualizar Resultados da Lotomania" << "RBTMANIA3";
    }
    void resultsDownloadSetUpPerGame()
    {
        QFETCH(QString, button);
        QFETCH(QString, importButton);
        QFETCH(QString, caption);
        QFETCH(QString, first);
        f->button(qPrintable(button))->Click();
        auto *w = ToolWindowReference<TFrm_resultados>();
        QVERIFY(w);
        // Exactly one of the five may be showing. In the Mega-Sena row Button2 must be visible,
        // and button3, Button1, Button4 and Button5 must be hidden.
        for (auto *b : {w->button3, w->Button1, w->Button2, w->Button4, w->Button5})
            QCOMPARE(!b->isHidden(), b->objectName() == importButton);
        auto *b = w->findChild<QAbstractButton *>(importButton);
        // Only the beginning is compared, so the button may carry more text after the caption.
        QVERIFY2(b->text().startsWith(caption), qPrintable(b->text()));
        QVERIFY(w->findChild<QAbstractButton *>(first)->isChecked());
        QVERIFY(f->dialogs->texts().isEmpty());
    }

    void infoButtonsOpenTheSameResultsPage()
    {
        // The raw pointer is kept for reading the recorded addresses while Services holds the
        // object; it must not be used once another browser is installed at the end.
        auto *browser = new Services::RecordingBrowser;
        Services::install(std::unique_ptr<Services::Browser>(browser));
        IniFile(ConfIni::path()).writeString(QStringLiteral("ENDERECOS"), QLatin1String(GameBars::ResultsPageKey),
                                             QStringLiteral("https://loterias.example.org"));
        // One information button for each of the four bars that have one; Lotofácil's has none.
        for (const char *n : {"SpeedButton3", "spbmega", "SpeedButton1", "SpeedButton5"})
            f->button(n)->Click();
        // Checked before the loop, which would pass without comparing anything if no address had
        // been recorded.
        QCOMPARE(browser->urls.size(), 4);
        for (const QUrl &u : browser->urls)
            QCOMPARE(u, QUrl("https://loterias.example.org/resultados-de-loterias/"));
        QVERIFY(f->dialogs->texts().isEmpty());
        // Unset or unusable: nothing opens, and a plain message names the key to set,
        // as every other outside address does.
        for (const QString &host : {QString(), QStringLiteral("ftp://loterias.example.org"), QStringLiteral("loterias")}) {
            IniFile(ConfIni::path()).writeString(QStringLiteral("ENDERECOS"), QLatin1String(GameBars::ResultsPageKey), host);
            // Cleared on each pass so that the single message counted below belongs to the current
            // host.
            f->dialogs->clear();
            f->button("spbmega")->Click();
            // Still the four from the first part, so none of the three hosts (empty, another
            // scheme, no scheme) reached the browser.
            QCOMPARE(browser->urls.size(), 4);
            // Also guards the index below: a failed QCOMPARE returns from the test before element
            // 0 is read.
            QCOMPARE(f->dialogs->texts().size(), 1);
            QVERIFY2(f->dialogs->texts()[0].contains(QLatin1String(GameBars::ResultsPageKey)), qPrintable(host));
        }
        // Replaces the recorder with an empty pointer, so it does not stay installed for the tests
        // that follow.
        Services::install(std::unique_ptr<Services::Browser>());
    }
};

// The application object made by this main() is what allows widgets to be created in the tests.
QTEST_MAIN(ToolbarsTest)
#include "tst_toolbars.moc"
