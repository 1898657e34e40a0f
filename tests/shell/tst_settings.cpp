// The appearance settings window: skin and wallpaper lists, preview, and what it writes to conf.ini.
#include "PeakMemory.h"
#include "ConfIni.h"
#include "Controls.h"
#include "DeliveredLook.h"
#include "FolderFileLists.h"
#include "GuardedApplication.h"
#include "PalvexoProgram.h"
#include "ScriptedDialogs.h"
#include "SpecialFiles.h"
#include "TDM.h"
#include "TFrm_configuracoes.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include "ToolWindows.h"
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

class SettingsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<PalvexoProgram> m_program;
    ScriptedDialogs *m_dialogs = nullptr;
    TFrm_configuracoes *m_window = nullptr;

    QString image(const char *name) const { return m_folder->file(QStringLiteral("images/") + QLatin1String(name)); }
    QString skin(const char *name) const { return m_folder->file(QStringLiteral("Skins/peles/") + QLatin1String(name)); }
    QByteArray conf() const { return m_folder->readFile(QStringLiteral("conf.ini")); }

private Q_SLOTS:
    void init()
    {
        m_dialogs = &ScriptedDialogs::installNew();
        m_folder = std::make_unique<TestProgramFolder>();
        QDir(m_folder->path()).mkpath(QStringLiteral("Skins/peles"));
        QDir(m_folder->path()).mkpath(QStringLiteral("images"));
        m_folder->writeFile(QStringLiteral("Skins/peles/azul.SKN"), "QWidget { color: blue; }");
        m_folder->writeFile(QStringLiteral("Skins/peles/verde.skn"), "QWidget { color: green; }");
        m_folder->writeFile(QStringLiteral("Skins/peles/leia.txt"), "x");
        QFile::copy(m_folder->file(QStringLiteral("default1.jpg")), image("praia.jpg"));
        QFile::copy(m_folder->file(QStringLiteral("default2.jpg")), image("campo.JPG"));
        m_folder->writeFile(QStringLiteral("images/quebrada.gif"), "not a picture");
        m_folder->writeFile(QStringLiteral("images/nota.txt"), "x");
        m_folder->writeFile(QStringLiteral("conf.ini"),
                            "[CONEXAO]\r\nFirst=1\r\nPassword=plumbvane\r\ninitialImage=" + image("praia.jpg").toUtf8() + "\r\n");
        m_program = std::make_unique<PalvexoProgram>();
        QVERIFY(m_program->start());
        m_program->mainWindow()->show();
        m_program->mainWindow()->configuracoes->trigger();
        m_window = ToolWindowReference<TFrm_configuracoes>();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_program.reset();
        m_folder.reset();
        qApp->setStyleSheet(QString());
    }

    void opensWithTheFoldersAndTheCurrentPicture()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Configurar a aplicação"));
        QVERIFY(qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(m_window)));
        QCOMPARE(m_window->size(), QSize(855, 474));
        QCOMPARE(m_window->dlb_skin->directory(), skin("").chopped(1));
        QCOMPARE(m_window->flb_skin->fileNames(), (QStringList{"azul.SKN", "verde.skn"}));
        QCOMPARE(m_window->flb_papelparede->fileNames(), (QStringList{"campo.JPG", "praia.jpg", "quebrada.gif"}));
        QCOMPARE(m_window->flb_papelparede->fileName(), image("praia.jpg"));
        QCOMPARE(m_window->previewFile(), image("praia.jpg"));
        QCOMPARE(m_window->ComboBox1->currentText(), QStringLiteral("Ampliado"));
        QCOMPARE(m_window->Edit1->text(), QStringLiteral("*.bmp;*.jpg;*.gif;"));

        m_program->mainWindow()->configuracoesClick();
        QCOMPARE(ToolWindowReference<TFrm_configuracoes>(), m_window);
    }

    void wallpaperIsChangedAndStored()
    {
        m_window->flb_papelparede->setFileName(image("campo.JPG"));
        m_window->flb_papelparedeClick();
        QCOMPARE(m_window->previewFile(), image("campo.JPG"));
        m_window->ComboBox1->setCurrentIndex(1);
        m_window->ComboBox1Click();
        WallpaperArea *wallpaper = m_program->mainWindow()->Image1();
        QVERIFY(!wallpaper->stretch());

        m_window->Button1->Click();
        QCOMPARE(wallpaper->pictureFile(), image("campo.JPG"));
        QVERIFY(conf().contains("\r\ninitialImage=" + image("campo.JPG").toUtf8() + "\r\n"));
        QCOMPARE(ConfIni::read().tipo, QStringLiteral("Centralizado"));
        QVERIFY(m_dialogs->shown().isEmpty());

        m_window->ComboBox1->setCurrentIndex(0);
        m_window->ComboBox1Click();
        QVERIFY(wallpaper->stretch());
    }

    void pictureMissingOrUnreadableWritesNothing()
    {
        const QByteArray before = conf();
        m_window->flb_papelparede->clearSelection();
        m_window->Button1->Click();
        m_window->flb_papelparede->setFileName(image("quebrada.gif"));
        m_window->Button1->Click();
        QCOMPARE(m_dialogs->shown().size(), 2);
        for (const Dialogs::Shown &s : m_dialogs->shown())
            QCOMPARE(s.kind, Dialogs::Kind::Error);
        QCOMPARE(conf(), before);
        QCOMPARE(m_program->mainWindow()->Image1()->pictureFile(), image("praia.jpg"));
    }

    // A picture is read through its decoder, which takes only the bytes it needs: a damaged
    // file's size (a sparse file of zeros named as a picture) is never read whole into
    // memory only to be refused. A picture still shows as before.
    void aPictureFileIsNotReadWholeToBeRefused()
    {
        const QString lie = image("enorme.jpg");
        QFile f(lie);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(200) << 20));
        f.close();
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            QSKIP("the peak of this process's memory cannot be started again here");
        clear.close();
        const qint64 before = peakKiB();
        QVERIFY(WallpaperArea::readPicture(lie).isNull());
        QVERIFY2(peakKiB() - before < 32 * 1024, qPrintable(QString::number(peakKiB() - before)));
        QCOMPARE(WallpaperArea::readPicture(image("praia.jpg")).isNull(), false);
    }

    // The listed picture, and the one conf.ini names, swapped for a FIFO after the list was
    // filled: choosing it, applying it and opening the window again are refused at once,
    // never left waiting for a writer.
    void pictureSwappedForAFifoIsRefusedAtOnce()
    {
        SpecialFiles special(m_folder->path());
        QVERIFY(QFile::remove(image("praia.jpg")));
        QVERIFY(QFile::link(special.fifo(), image("praia.jpg")));
        const QByteArray before = conf();
        m_window->flb_papelparede->setFileName(image("praia.jpg"));
        SpecialFiles::Try t = special.try_([&] {
            m_window->flb_papelparedeClick();
            m_window->Button1->Click();
        });
        QVERIFY2(!t.waited && t.ms < SpecialFiles::AtOnceMs, qPrintable(QString::number(t.ms)));
        QCOMPARE(m_dialogs->shown().size(), 2);
        for (const Dialogs::Shown &s : m_dialogs->shown())
            QCOMPARE(s.text, QStringLiteral("Não foi possível carregar a imagem %1").arg(image("praia.jpg")));
        QCOMPARE(conf(), before);

        ToolWindows::frameOf(m_window)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        t = special.try_([&] { m_program->mainWindow()->configuracoesClick(); });
        QVERIFY2(!t.waited && t.ms < SpecialFiles::AtOnceMs, qPrintable(QString::number(t.ms)));
        m_window = ToolWindowReference<TFrm_configuracoes>();
        QVERIFY(m_window);
        QVERIFY(m_window->previewFile().isEmpty());
    }

    void skinIsAppliedAndStored()
    {
        m_window->flb_skin->setFileName(skin("verde.skn"));
        m_window->Button2->Click();
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("color: green")));
        QCOMPARE(m_program->mainWindow()->skinFile(), skin("verde.skn"));
        QCOMPARE(ConfIni::read().initialskin, skin("verde.skn"));

        // None chosen: the skin in use stays and the next start takes the default.
        m_window->flb_skin->clearSelection();
        m_window->Button2->Click();
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("color: green")));
        QVERIFY(conf().contains("initialskin=\r\n"));
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    // conf.ini cannot be written (here a folder stands in its place): the choice shows at
    // once, and the player is told that it will not be there at the next start.
    void aChoiceThatCannotBeStoredIsTold()
    {
        QVERIFY(QFile::remove(m_folder->file(QStringLiteral("conf.ini"))));
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("conf.ini")));
        m_window->flb_papelparede->setFileName(image("campo.JPG"));
        m_window->Button1->Click();
        QCOMPARE(m_program->mainWindow()->Image1()->pictureFile(), image("campo.JPG"));
        m_window->flb_skin->setFileName(skin("verde.skn"));
        m_window->Button2->Click();
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("color: green")));
        const QList<Dialogs::Shown> shown = m_dialogs->shown();
        QCOMPARE(shown.size(), 2);
        const QString where = QDir::toNativeSeparators(m_folder->file(QStringLiteral("conf.ini")));
        QCOMPARE(shown[0].kind, Dialogs::Kind::Error);
        QVERIFY2(shown[0].text.startsWith(QStringLiteral("A nova imagem de fundo foi aplicada, mas não pôde ser guardada no "
                                                         "arquivo ") + where),
                 qPrintable(shown[0].text));
        QCOMPARE(shown[1].kind, Dialogs::Kind::Error);
        QVERIFY2(shown[1].text.startsWith(QStringLiteral("A nova aparência foi aplicada")), qPrintable(shown[1].text));
        QVERIFY(shown[1].text.contains(QStringLiteral("Na próxima abertura do programa volta a anterior.")));
    }

    // A skin of another kind (the binary skins of other programs) would make Qt drop all of
    // the program's style rules, hint and state colours included, without a word: it is
    // refused like an unreadable file and the look in use stays. A text skin written in
    // Latin-1 is still taken.
    void aSkinThatIsNoTextIsRefused()
    {
        m_window->flb_skin->setFileName(skin("verde.skn"));
        m_window->Button2->Click();
        const QString sheet = qApp->styleSheet();
        QVERIFY(sheet.contains(QStringLiteral("QToolTip")));
        QByteArray binary("VCLSKIN\x00\x01\x02\x1b\xff", 12);
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 131) & 0xff);
        m_folder->writeFile(QStringLiteral("Skins/peles/antiga.skn"), binary);
        m_window->flb_skin->setDirectory(m_folder->path());   // read the folder again
        m_window->flb_skin->setFileName(skin("antiga.skn"));
        QCOMPARE(m_window->flb_skin->fileName(), skin("antiga.skn"));
        m_window->Button2->Click();
        QCOMPARE(qApp->styleSheet(), sheet);
        QCOMPARE(m_program->mainWindow()->skinFile(), skin("verde.skn"));
        QCOMPARE(ConfIni::read().initialskin, skin("verde.skn"));
        QCOMPARE(m_dialogs->texts(), QStringList{QStringLiteral("Não foi possível carregar o arquivo ") + skin("antiga.skn")});

        m_folder->writeFile(QStringLiteral("Skins/peles/latina.skn"), "/* Apar\xeancia */\r\n\tQWidget { color: navy; }\f\r\n");
        m_window->flb_skin->setDirectory(m_folder->path());
        m_window->flb_skin->setFileName(skin("latina.skn"));
        m_window->Button2->Click();
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("color: navy")));
        QCOMPARE(m_dialogs->texts().size(), 1);
    }

    // A skin is a few kilobytes of rules: a file far larger (a damaged one, or another file
    // named as a skin) is refused before it is read, instead of being read whole and given
    // to the style engine with the windows waiting. The look in use stays.
    void aSkinFarLargerThanAnySkinIsRefusedUnread()
    {
        m_window->flb_skin->setFileName(skin("verde.skn"));
        m_window->Button2->Click();
        const QString sheet = qApp->styleSheet();
        m_dialogs->clear();
        const QByteArray rule = "QWidget { color: navy; }\r\n";
        m_folder->writeFile(QStringLiteral("Skins/peles/enorme.skn"), rule.repeated(int(Look::MaxSkinBytes / rule.size()) + 1));
        m_window->flb_skin->setDirectory(m_folder->path());   // read the folder again
        m_window->flb_skin->setFileName(skin("enorme.skn"));
        // Processor time, not the clock: a loaded machine only stretches the clock.
        const qint64 before = SpecialFiles::processorMs();
        m_window->Button2->Click();
        const qint64 spent = SpecialFiles::processorMs() - before;
        QVERIFY2(spent < 300, qPrintable(QString::number(spent)));
        QCOMPARE(qApp->styleSheet(), sheet);
        QCOMPARE(m_program->mainWindow()->skinFile(), skin("verde.skn"));
        QCOMPARE(m_dialogs->texts(), QStringList{QStringLiteral("Não foi possível carregar o arquivo ") + skin("enorme.skn")});
    }

    // A skin names its pictures with url(...): one that names a FIFO or a device would hold
    // the windows as they paint. Such a skin is refused at once, as an unreadable one;
    // pictures that are files, missing ones and the program's own resources are let be.
    void aSkinNamingAPictureThatIsNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("refused");
        QTest::newRow("FIFO") << "fifo" << true;
        QTest::newRow("device, quoted") << "'/dev/zero'" << true;
        QTest::newRow("folder") << "folder" << true;
        QTest::newRow("picture file") << "file" << false;
        QTest::newRow("missing") << "\"/nao/existe.png\"" << false;
        QTest::newRow("resource") << ":/nada.png" << false;
    }
    void aSkinNamingAPictureThatIsNoFileIsRefused()
    {
        QFETCH(QString, picture);
        QFETCH(bool, refused);
        SpecialFiles special(m_folder->path());
        if (picture == "fifo")
            picture = special.fifo();
        else if (picture == "folder")
            picture = m_folder->file(QStringLiteral("images"));
        else if (picture == "file")
            picture = image("praia.jpg");
        m_folder->writeFile(QStringLiteral("Skins/peles/imagens.skn"),
                            "QWidget { color: navy; }\r\nQWidget { background-image: url(" + picture.toUtf8() + "); }\r\n");
        m_window->flb_skin->setDirectory(m_folder->path());   // read the folder again
        m_window->flb_skin->setFileName(skin("imagens.skn"));
        const SpecialFiles::Try t = special.try_([&] {
            m_window->Button2->Click();
            m_program->mainWindow()->grab();
        });
        QVERIFY2(!t.waited && t.ms < SpecialFiles::AtOnceMs, qPrintable(QString::number(t.ms)));
        QCOMPARE(qApp->styleSheet().contains(QStringLiteral("color: navy")), !refused);
        QCOMPARE(m_dialogs->texts(), refused ? QStringList{QStringLiteral("Não foi possível carregar o arquivo ") + skin("imagens.skn")}
                                             : QStringList());
    }

    // A skin's palette reaches the windows; a skin without one gives the style's back.
    void skinPaletteComesAndGoes()
    {
        const QString dark = m_folder->file(QStringLiteral("escura.skn"));
        m_folder->writeFile(QStringLiteral("escura.skn"),
                            "Palette { window: #2b2e35; window-text: #e6e6e6; base: #1e2126; }\n"
                            "QMenuBar { color: #e8e8e8; }\n");
        const QColor standard = QApplication::style()->standardPalette().color(QPalette::Window);
        QVERIFY(m_program->mainWindow()->applySkin(dark));
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x2b2e35));
        QCOMPARE(QApplication::palette().color(QPalette::Base), QColor(0x1e2126));
        QCOMPARE(m_window->palette().color(QPalette::WindowText), QColor(0xe6e6e6));
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("QMenuBar")));
        QVERIFY(!qApp->styleSheet().contains(QStringLiteral("Palette")));
        QVERIFY(m_program->mainWindow()->applySkin(skin("verde.skn")));
        QCOMPARE(QApplication::palette().color(QPalette::Window), standard);
    }

    void closingFreesTheWindow()
    {
        QPointer<TFrm_configuracoes> first = m_window;
        ToolWindows::frameOf(m_window)->close();
        QVERIFY(!ToolWindowReference<TFrm_configuracoes>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        m_program->mainWindow()->configuracoesClick();
        QVERIFY(ToolWindowReference<TFrm_configuracoes>());
    }
};

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    SettingsTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_settings.moc"
