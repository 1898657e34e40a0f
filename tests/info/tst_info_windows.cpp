// The draw-days, tutorials and download-links windows and their openers.
#include "ConfIni.h"
#include "IniFile.h"
#include "InfoWindows.h"
#include "OnlineCheck.h"
#include "OutsideAddresses.h"
#include "TestProgramFolder.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "TFrm_texto.h"
#include "Tfrm_diasorteios.h"
#include "GameTables.h"
#include "InfoPictures.h"
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include "Tfrm_link.h"
#include "Tfrm_tutoriais.h"
#include "ToolWindows.h"
#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace {
// Services takes ownership of the browser. The raw pointer lets a case read the recorded addresses
// and is good until another browser is installed.
Services::RecordingBrowser *installBrowser()
{
    auto b = std::make_unique<Services::RecordingBrowser>();
    auto *raw = b.get();
    Services::install(std::move(b));
    return raw;
}

// Lets closed windows really disappear. processEvents() alone does not carry out deleteLater()
// when called outside an event loop, so those events are sent explicitly. Three rounds are made
// because a deletion or a layout can post further events.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A stand-in for a tool window that a later part of the program builds.
class StandInWindow : public QWidget {
public:
    // Handing the owner to QWidget as parent is what makes this window die with its owner.
    explicit StandInWindow(QWidget *owner) : QWidget(owner) { resize(200, 100); }
};
} // namespace

// One main window serves the whole run, and the cases open the tool windows on it through
// InfoWindows. Browser and online check are replaced by recording ones, so no page is opened and
// no connection is needed where they are installed. cleanup() closes what a case has opened, which
// lets the next one start without any tool window.
class InfoWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgramFolder> m_folder;
    // Declared after the folder and released before it, so the folder exists for as long as the
    // main window does.
    std::unique_ptr<TFrm_texto> m_main;

    // Every video and download address set in conf.ini, each its own page.
    static void configureAddresses(const QStringList &keys)
    {
        // An address is built from its key alone. Two menu items therefore open the same page
        // exactly when they share a key, which tutorialVideos() counts on.
        IniFile ini(ConfIni::path());
        for (const QString &key : keys)
            ini.writeString(QLatin1String(OutsideAddresses::Section), key, QStringLiteral("https://paginas.test/") + key);
    }

    // Object names of the menu items that open a video. The list is used twice, to write the
    // addresses and to trigger the items, so a name added here is both configured and tested. The
    // spelling must be that of the objects, since findChild compares it exactly.
    static QStringList itemsWithVideo()
    {
        return {"segundo1", "JogosAleatrios1", "Anlisecombinatriasimples1", "Anlisecombinatriacompleta1Item",
            "primeirogrupocomposto1", "segundogrupocomposto1", "terceirogrupocomposto1", "Conferncia1",
            "Confernciaa4Recortado1", "N1Dezena1", "N2Dezenas1", "N3Dezenas1", "N4Dezenas1", "N5Dezenas1",
            "N6Dezenas1", "N8Dezenas1", "N9Dezenas1", "N12Dezenas1", "ResultadoseGanhadores1",
            "ResultadosAnteriores1", "Jogosaleatrios2", "Conferncia2", "Impresso1", "ResultadoseGanhadores2",
            "EstatisticaporPedra1", "ResultadosAnteriores2", "AtualizarResultados1", "CombinaoporGrupos1",
            "N17Dezenas1carto1", "N18Dezenas1Carto1", "N19Dezenas1Carto1", "N20Dezenas3Cartes1",
            "CompletareGanhar1"};
    }

private Q_SLOTS:
    // The order matters: first the program folder, then the addresses in its conf.ini, then the
    // main window.
    void initTestCase()
    {
        m_folder = std::make_unique<TestProgramFolder>();
        QStringList keys;
        // Some items share a key; its address is then written twice with the same value.
        for (const QString &name : itemsWithVideo())
            keys << Tfrm_tutoriais::videoKey(name);
        // Programs are numbered from 1, like the buttons of the links window.
        for (int n = 1; n <= Tfrm_link::ProgramCount; ++n)
            keys << Tfrm_link::downloadKey(n);
        configureAddresses(keys);
        m_main = std::make_unique<TFrm_texto>();
        // Larger than the draw-days window, which needs at least 946 x 669.
        m_main->resize(1200, 900);
        m_main->show();
    }
    void cleanupTestCase()
    {
        // The window goes first, while the folder it works with is still there.
        m_main.reset();
        m_folder.reset();
        // Takes out the recording browser, and the next line the fixed online check, so that
        // neither outlives the cases.
        Services::install(std::unique_ptr<Services::Browser>());
        platform::installOnlineCheck(nullptr);
    }
    void init() { ScriptedDialogs::installNew(); }
    // Qt Test runs this after a failed case too, so a window left open by an early return is
    // closed here.
    void cleanup()
    {
        CloseAllToolWindows();
        // The tutorials window stands on its own outside the main window and is closed through its
        // reference, which is null when it is not open.
        if (auto *t = ToolWindowReference<Tfrm_tutoriais>())
            t->close();
        // Without this the closed windows would still be waiting for deletion when the next case
        // opens its own.
        settle();
    }

    void drawDaysWindow()
    {
        Tfrm_diasorteios *w = InfoWindows::openDrawDays();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Dia dos Sorteios das Loterias"));
        // The frame around the window is an MDI one, so it lives inside the main window.
        QVERIFY(qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w)));

        // Written by row and then column, with the weekdays in row 0 and the games in column 0. An
        // empty text means no draw that day.
        const QStringList expected[7] = {
            {"Loterias", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"},
            {"Megasena", "", "", "20:00", "", "", "20:00", ""},
            {"Dupla Sena", "", "20:00", "", "20:00", "", "20:00", ""},
            {"Quina", "20:00", "20:00", "20:00", "20:00", "20:00", "20:00", ""},
            {"Lotomania", "20:00", "", "20:00", "", "20:00", "", ""},
            {"Lotofácil", "20:00", "20:00", "20:00", "20:00", "20:00", "20:00", ""},
            {"Timemania", "", "20:00", "", "20:00", "", "20:00", ""},
        };
        QCOMPARE(w->StringGrid1->rowCount(), 7);
        QCOMPARE(w->StringGrid1->columnCount(), 8);
        // cell() takes the column first while the table above takes the row first, hence the
        // swapped indexes.
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 8; ++c)
                QCOMPARE(w->cell(c, r), expected[r][c]);
        // Wednesday's Megasena cell, taken as a sample: the times can be read but not typed over.
        QVERIFY(!(w->StringGrid1->item(1, 3)->flags() & Qt::ItemIsEditable));
        // Every day in sight without scrolling the grid, its texts whole.
        w->PageControl1->setCurrentIndex(0);
        // The sizes are settled by posted layout events; before those have run, the scroll bars'
        // ranges say nothing.
        settle();
        // A maximum of 0 means there is nothing to scroll to.
        QCOMPARE(w->StringGrid1->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(w->StringGrid1->verticalScrollBar()->maximum(), 0);
        // The bare text width is compared, without any cell margin.
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < 7; ++r)
                QVERIFY(w->StringGrid1->columnWidth(c)
                        >= w->StringGrid1->fontMetrics().horizontalAdvance(w->cell(c, r)));
        // Fixed in size (not resizable), at least its designed client area, its content whole.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // Lower bounds rather than exact sizes, so the window may be larger than designed.
        QVERIFY(w->width() >= 946 && w->height() >= 669);
        QVERIFY(!(ToolWindows::frameOf(w)->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w->ScrollBox1->verticalScrollBar()->maximum(), 0);
        QCOMPARE(w->ScrollBox1->horizontalScrollBar()->maximum(), 0);
        w->PageControl1->setCurrentWidget(w->findChild<QWidget *>(QStringLiteral("TabSheet5")));

        // Opens on the Lotofácil information at "Acertando 11"; the first tab is the grid.
        QCOMPARE(w->PageControl1->tabText(0), QStringLiteral("Dia dos Sortreiros"));
        QCOMPARE(w->PageControl1->currentWidget()->objectName(), QStringLiteral("TabSheet5"));
        QCOMPARE(w->PageControl1->tabText(w->PageControl1->currentIndex()), QStringLiteral("Informações da Lotofácil"));
        // This case does not touch the inner tabs before here, so the current one is the window's
        // own choice.
        auto *inner = w->findChild<QTabWidget *>(QStringLiteral("PageControl3"));
        QCOMPARE(inner->tabText(inner->currentIndex()), QStringLiteral("Acertando 11"));
        // The two spaces are part of the caption.
        QCOMPARE(w->PageControl1->tabText(1), QStringLiteral("Informações da  Megasena"));
        // The picture labels exist from the start, also those on tabs that have not been opened.
        for (int i = 1; i <= 19; ++i)
            QVERIFY(w->findChild<QWidget *>(QStringLiteral("Image%1").arg(i)));

        // Every tab of every page control whole beside the others, none behind scroll arrows,
        // and the button beside the tabs.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The outer tab control first, then the ones nested in its pages at any depth.
        QList<QTabWidget *> controls{w->PageControl1};
        controls += w->PageControl1->findChildren<QTabWidget *>();
        for (QTabWidget *c : controls) {
            // Brings the control into view by climbing to the outermost one. A QTabWidget keeps
            // its pages in a stacked widget, so p is a page when its grandparent is a QTabWidget,
            // and that one is then turned to p. Without this a control on a hidden page would pass
            // the arrow check unseen. For the outermost control the loop does not run.
            for (QWidget *p = c; p != w->PageControl1 && p; p = p->parentWidget())
                if (auto *outer = qobject_cast<QTabWidget *>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
                    outer->setCurrentWidget(p);
            settle();
            QTabBar *bar = c->tabBar();
            // A tab bar owns its scroll buttons even when it does not need them, so their
            // visibility is tested and not their existence.
            for (QToolButton *arrow : bar->findChildren<QToolButton *>())
                QVERIFY2(!arrow->isVisible(), qPrintable(c->objectName()));
            // tabRect is in the bar's coordinates. right() is the last pixel inside the rectangle,
            // so it has to be strictly less than the width.
            for (int i = 0; i < bar->count(); ++i)
                QVERIFY2(bar->tabRect(i).left() >= 0 && bar->tabRect(i).right() < bar->width(),
                         qPrintable(c->objectName() + QLatin1Char(' ') + bar->tabText(i)));
        }
        QVERIFY(w->Button1->x() > w->PageControl1->geometry().right());
        w->PageControl1->setCurrentWidget(w->findChild<QWidget *>(QStringLiteral("TabSheet5")));

        // Chosen again while open: the same window; "Fechar" closes it; then a new one opens.
        QCOMPARE(InfoWindows::openDrawDays(), w);
        // The QPointer turns null when the window is deleted, which tells a deleted window from a
        // merely hidden one.
        QPointer<Tfrm_diasorteios> first(w);
        QCOMPARE(w->Button1->text(), QStringLiteral("Fechar"));
        w->Button1->click();
        settle();
        QVERIFY(first.isNull());
        // The registry has to forget the window as well, or the next opening would return a dead
        // pointer.
        QVERIFY(!ToolWindowReference<Tfrm_diasorteios>());
        QVERIFY(InfoWindows::openDrawDays());
    }

    // Each inner tab shows its table's picture in order, whole across its page; the pool
    // page of Lotofácil shows the pool text, Lotomania's last tab its chances.
    void drawDaysPictures()
    {
        // Walks through the tabs in the order a player sees them and matches each with the table
        // at the same place in GameTables::pages().
        Tfrm_diasorteios *w = InfoWindows::openDrawDays();
        QVERIFY(w);
        const QList<GameTables::Table> tables = GameTables::pages();
        // Counts on across the outer tabs and does not restart at each game, since the labels are
        // numbered straight through from Image1 to Image19.
        int image = 0;
        // Starts at 1 because tab 0 holds the grid of draw days and no picture.
        for (int outer = 1; outer < w->PageControl1->count(); ++outer) {
            w->PageControl1->setCurrentIndex(outer);
            auto *inner = w->PageControl1->widget(outer)->findChild<QTabWidget *>();
            QVERIFY(inner);
            for (int i = 0; i < inner->count(); ++i) {
                inner->setCurrentIndex(i);
                // The tab just turned to needs its layout done before its viewport width can be
                // trusted.
                settle();
                const QString name = QStringLiteral("Image%1").arg(++image);
                auto *label = inner->widget(i)->findChild<QLabel *>(name);
                QVERIFY2(label, qPrintable(name));
                QVERIFY(!label->pixmap().isNull());
                // The table is painted again at the width of the shown picture and compared pixel
                // by pixel. The width itself is judged below, against the viewport.
                QCOMPARE(label->pixmap().toImage(), InfoPictures::paint(tables[image - 1], label->pixmap().width()));
                auto *box = qobject_cast<QScrollArea *>(inner->widget(i));
                QVERIFY(box);
                // No scrolling sideways; scrolling down is allowed.
                QVERIFY2(box->horizontalScrollBar()->maximum() == 0, qPrintable(name));
                QVERIFY2(label->width() <= box->viewport()->width(), qPrintable(name));
            }
        }
        // As many pictures as tables, so none is left without a tab.
        QCOMPARE(image, 19);
        auto *lotofacil = w->findChild<QTabWidget *>(QStringLiteral("PageControl3"));
        QCOMPARE(lotofacil->tabText(7), QStringLiteral("Regras de Bolão"));
        // Three Mega-Sena pictures and the seven Lotofácil ones before this tab make it number 11,
        // which is tables[10].
        QVERIFY(lotofacil->widget(7)->findChild<QLabel *>(QStringLiteral("Image11")));
        QCOMPARE(tables[10].title, QStringLiteral("Bolão da Lotofácil"));
        QCOMPARE(tables[18].title, QStringLiteral("Lotomania: probabilidades"));
    }

    // Every text of every table inside its cell, the table inside the picture.
    void drawDaysTablesFitTheirCells()
    {
        // Works on the measured layout and not on the painted picture, so a text that is too wide
        // can be named in the failure message.
        for (const GameTables::Table &t : GameTables::pages()) {
            const InfoPictures::TableLayout l = InfoPictures::layout(t, 800);
            // The margin is kept on both sides, hence twice.
            QVERIFY2(l.tableWidth() <= l.width - 2 * l.margin, qPrintable(t.title));
            QCOMPARE(l.columns.size(), t.heads.size());
            // Headings and rows use different fonts, so each text has to be measured with its own.
            const QFontMetrics head(l.head), body(l.body);
            for (int c = 0; c < t.heads.size(); ++c) {
                QVERIFY2(head.horizontalAdvance(t.heads[c]) + 2 * l.padding <= l.columns[c], qPrintable(t.heads[c]));
                for (const QStringList &row : t.rows)
                    QVERIFY2(body.horizontalAdvance(row[c]) + 2 * l.padding <= l.columns[c], qPrintable(row[c]));
            }
            // Neighbouring columns with the same group form one heading. The inner loop adds up
            // their widths and the outer one jumps past them: on Mega-Sena's second page columns 1
            // to 3 are measured together under "Acertando 6". Pages without groups skip the loop.
            for (int c = 0; c < t.groups.size();) {
                int last = c, across = 0;
                while (last < t.groups.size() && t.groups[last] == t.groups[c])
                    across += l.columns[last++];
                QVERIFY2(head.horizontalAdvance(t.groups[c]) + 2 * l.padding <= across, qPrintable(t.groups[c]));
                c = last;
            }
            // Sets a floor under the heading font, so the texts cannot be made to fit by shrinking
            // them until they are unreadable.
            QVERIFY(l.head.pixelSize() >= 11);
            QVERIFY(l.height > l.tableTop);
        }
    }

    void tutorialVideos()
    {
        auto *browser = installBrowser();
        Tfrm_tutoriais *w = InfoWindows::openTutorials();
        QVERIFY(w);
        // A top-level window, unlike the draw-days window, which sits in an MDI frame.
        QVERIFY(w->isWindow());
        // The title is the form's own name, and that is the text expected here.
        QCOMPARE(w->windowTitle(), QStringLiteral("frm_tutoriais"));
        QCOMPARE(w->minimumSize(), QSize(800, 550));
        QCOMPARE(w->pos(), QPoint(8, 88));
        w->move(300, 300);
        QCOMPARE(InfoWindows::openTutorials(), w);   // fronted and moved back
        QCOMPARE(w->pos(), QPoint(8, 88));

        const QStringList withVideo = itemsWithVideo();
        // Guards the list itself, as the 28 distinct pages below are counted from 33 items.
        QCOMPARE(withVideo.size(), 33);
        QHash<QString, QUrl> opened;
        for (const QString &name : withVideo) {
            auto *a = w->findChild<QAction *>(name);
            QVERIFY2(a, qPrintable(name));
            // Emptied before each item, so the count of 1 belongs to this click alone.
            browser->urls.clear();
            a->trigger();
            QCOMPARE(browser->urls.size(), 1);
            QCOMPARE(browser->urls[0], QUrl(QStringLiteral("https://paginas.test/") + Tfrm_tutoriais::videoKey(name)));
            opened.insert(name, browser->urls[0]);
        }
        const QList<QUrl> urls = opened.values();
        // Five pairs of items share a video, so 33 items lead to 33 - 5 = 28 pages.
        QCOMPARE(QSet<QUrl>(urls.begin(), urls.end()).size(), 28);
        for (auto [a, b] : {std::pair{"Conferncia1", "Confernciaa4Recortado1"}, {"N1Dezena1", "N2Dezenas1"},
                            {"N3Dezenas1", "N4Dezenas1"}, {"N5Dezenas1", "N6Dezenas1"}, {"N8Dezenas1", "N9Dezenas1"}})
            QCOMPARE(opened.value(a), opened.value(b));
        // Names that differ in the last digit alone are separate tutorials unless they are among
        // the pairs above.
        QVERIFY(opened.value("Conferncia1") != opened.value("Conferncia2"));

        // Items without a handler do nothing.
        browser->urls.clear();
        for (const char *name : {"N21Dezenas6Cartes1", "Lotomania1", "Megasena1", "DuplaSena1", "Quina1"}) {
            auto *a = w->findChild<QAction *>(QLatin1String(name));
            // The items must exist; otherwise the empty list below would prove nothing.
            QVERIFY2(a, name);
            a->trigger();
        }
        QVERIFY(browser->urls.isEmpty());

        // The submenu header keeps its caption; its own tutorial is its first item.
        auto *completa = w->findChild<QMenu *>(QStringLiteral("Anlisecombinatriacompleta1"));
        QCOMPARE(completa->title(), QStringLiteral("Análise combinatória completa"));
        QVERIFY(!completa->actions().isEmpty());
        QCOMPARE(completa->actions().first()->objectName(), QStringLiteral("Anlisecombinatriacompleta1Item"));
        QCOMPARE(completa->actions().first()->text(), QStringLiteral("Análise combinatória completa"));
    }

    // An item may open a tool window beside its video. The window is looked up by class name, so
    // the item still works while no such class is registered.
    void tutorialOpensOwnedToolWindows()
    {
        auto *browser = installBrowser();
        Tfrm_tutoriais *w = InfoWindows::openTutorials();
        // Before its class is part of the program the item opens only its video.
        QVERIFY(!ToolWindows::isRegistered(QStringLiteral("Tfrm_lotofacil")));
        w->Anlisecombinatriasimples1Click();
        QCOMPARE(browser->urls.size(), 1);
        QVERIFY(!ToolWindows::reference(QStringLiteral("Tfrm_lotofacil")));

        // The factory passes the owner on to the window. The case depends on that at its end,
        // where closing the owner must delete the window.
        ToolWindows::registerClass(QStringLiteral("TFrm_gerarcartoeslotofacil"),
                                   [](QWidget *owner) -> QWidget * { return new StandInWindow(owner); });
        w->JogosAleatrios1Click();
        // One more video, on top of the one from the step before; the list is not emptied in
        // between.
        QCOMPARE(browser->urls.size(), 2);
        // Held in a QPointer because the window is expected to be deleted during the case.
        QPointer<QWidget> generator = ToolWindows::reference(QStringLiteral("TFrm_gerarcartoeslotofacil"));
        QVERIFY(generator);
        // An MDI child of the main window, at the top-left corner of its client area.
        auto *frame = qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(generator));
        QVERIFY(frame);
        QCOMPARE(frame->pos(), QPoint(0, 0));
        // Chosen again: the same window, moved back to the corner.
        frame->move(50, 40);
        // A second click must find the open window by its reference instead of building another.
        w->JogosAleatrios1Click();
        QCOMPARE(ToolWindows::reference(QStringLiteral("TFrm_gerarcartoeslotofacil")), generator.data());
        QCOMPARE(frame->pos(), QPoint(0, 0));

        // Closing the tutorials window takes the generator with it.
        w->close();
        settle();
        QVERIFY(!ToolWindowReference<Tfrm_tutoriais>());
        // Shows that the tutorials window owns the generator even though it is displayed in a
        // frame of the main window.
        QVERIFY(generator.isNull());
    }

    void linksWindowNeedsAConnectionFromTheMenu()
    {
        auto &dialogs = ScriptedDialogs::installNew();
        auto check = std::make_unique<platform::FixedOnlineCheck>(false);
        // The pointer is taken before the check is handed over, so the case can change the answer
        // and read how often it was asked.
        auto *online = check.get();
        platform::installOnlineCheck(std::move(check));

        // Offline, the menu gives no window but the message tested below.
        QVERIFY(!InfoWindows::openLinksFromMenu());
        QCOMPARE(online->asked, 1);
        // Spacing, punctuation and the line break inside the text are compared exactly.
        QCOMPARE(dialogs.texts(),
                 QStringList{QStringLiteral("Sua Internet está desligada,reative a mesma para fazer visualizar \r\n estes arquivos")});
        QVERIFY(!ToolWindowReference<Tfrm_link>());

        // Changes the answer of the check that is already installed; the next call has to ask
        // again rather than remember the first answer.
        online->online = true;
        Tfrm_link *w = InfoWindows::openLinksFromMenu();
        QVERIFY(w);
        // Still the one message from the offline attempt, so opening while online shows none.
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Softwares da Morlenda da Lotofácil, Megasena,DuplaSena,Quina,Lotomania para baixar grátis para testar"));
        QCOMPARE(w->PageControl1->count(), 7);
        QCOMPARE(w->PageControl1->currentIndex(), 0);

        // The toolbars' link buttons open it without asking.
        online->online = false;
        QCOMPARE(InfoWindows::openLinks(), w);
        // Two, from the two calls through the menu. openLinks() added none, and it returned the
        // window although the check would now answer offline.
        QCOMPARE(online->asked, 2);

        auto *browser = installBrowser();
        QSet<QUrl> pages;
        for (int n = 1; n <= 7; ++n) {
            auto *b = w->findChild<Controls::SpeedButton *>(QStringLiteral("SpeedButton%1").arg(n));
            QVERIFY(b);
            // Geometry is relative to the parent, so the buttons can all have the same rectangle.
            QCOMPARE(b->geometry(), QRect(260, 12, 325, 69));
            // The click is made from code and works without turning to the button's tab.
            b->click();
            // The list is not emptied between buttons, so it must have grown by exactly one after
            // each click.
            QCOMPARE(browser->urls.size(), n);
            QCOMPARE(browser->urls.last(), QUrl(QStringLiteral("https://paginas.test/") + Tfrm_link::downloadKey(n)));
            pages.insert(browser->urls.last());
        }
        // No two buttons lead to the same page.
        QCOMPARE(pages.size(), 7);
    }

    void systemOnlineCheckAnswers()
    {
        // Whatever the machine's state, the system check answers without failing.
        platform::SystemOnlineCheck check;
        // The answer itself is unknown here, so the case asks twice and compares. It would fail if
        // the connection changed between the two calls.
        const bool first = check.isOnline();
        QCOMPARE(check.isOnline(), first);
    }
};

// These cases show real widgets, so they need a full GUI application.
QTEST_MAIN(InfoWindowsTest)
#include "tst_info_windows.moc"
