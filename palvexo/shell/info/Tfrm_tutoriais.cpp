/*
 * Shows a window whose menu bar leads to tutorial videos. The constructor builds the menu once;
 * choosing an item runs its click handler, which calls openVideo with an item name. That name is
 * looked up in the videos table, and the setting key made from it goes to OutsideAddresses. Three
 * handlers ask for a tool window first. Item names tie the menu, the handlers and the table
 * together as plain strings, so the compiler does not notice when one of them is renamed alone.
 */
#include "Tfrm_tutoriais.h"
#include "GuardedApplication.h"
#include "OutsideAddresses.h"
#include "ToolWindows.h"
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QScreen>

static const ToolWindowClass<Tfrm_tutoriais> registerTutorials;

namespace {

// Menu item -> video. Items that explain the same screen share one video. The video's
// address is the player's setting under "Tutorial_" + video.
const QHash<QString, QString> &videos()
{
    // Built on the first call and kept until exit, so the returned reference stays valid. Lookups
    // are case-sensitive: N17Dezenas1carto1 has a small c where N18Dezenas1Carto1 has a capital,
    // and both spellings must match their handlers.
    static const QHash<QString, QString> v = {
        {"segundo1", "introducao"},
        {"JogosAleatrios1", "lotofacil_jogos_aleatorios"},
        {"Anlisecombinatriasimples1", "lotofacil_analise_combinatoria_simples"},
        {"Anlisecombinatriacompleta1", "lotofacil_analise_combinatoria_completa"},
        {"Anlisecombinatriacompleta1Item", "lotofacil_analise_combinatoria_completa"},
        {"primeirogrupocomposto1", "lotofacil_primeiro_grupo_composto"},
        {"segundogrupocomposto1", "lotofacil_segundo_grupo_composto"},
        {"terceirogrupocomposto1", "lotofacil_terceiro_grupo_composto"},
        {"Conferncia1", "lotofacil_conferencia"},
        {"Confernciaa4Recortado1", "lotofacil_conferencia"},
        {"N1Dezena1", "lotofacil_estatisticas_1_e_2_dezenas"},
        {"N2Dezenas1", "lotofacil_estatisticas_1_e_2_dezenas"},
        {"N3Dezenas1", "lotofacil_estatisticas_3_e_4_dezenas"},
        {"N4Dezenas1", "lotofacil_estatisticas_3_e_4_dezenas"},
        {"N5Dezenas1", "lotofacil_estatisticas_5_e_6_dezenas"},
        {"N6Dezenas1", "lotofacil_estatisticas_5_e_6_dezenas"},
        {"N8Dezenas1", "lotofacil_estatisticas_8_e_9_dezenas"},
        {"N9Dezenas1", "lotofacil_estatisticas_8_e_9_dezenas"},
        {"N12Dezenas1", "lotofacil_estatisticas_12_dezenas"},
        {"ResultadoseGanhadores1", "lotofacil_resultados_e_ganhadores"},
        {"ResultadosAnteriores1", "lotofacil_resultados_anteriores"},
        {"Jogosaleatrios2", "lotomania_jogos_aleatorios"},
        {"Conferncia2", "lotomania_conferencia"},
        {"Impresso1", "lotomania_impressao"},
        {"ResultadoseGanhadores2", "lotomania_resultados_e_ganhadores"},
        {"EstatisticaporPedra1", "lotomania_estatistica_por_pedra"},
        {"ResultadosAnteriores2", "lotomania_resultados_anteriores"},
        {"AtualizarResultados1", "lotomania_atualizar_resultados"},
        {"CombinaoporGrupos1", "lotomania_analise_combinatoria_completa"},
        {"N17Dezenas1carto1", "dicas_lotofacil_17_dezenas_1_cartao"},
        {"N18Dezenas1Carto1", "dicas_lotofacil_18_dezenas_1_cartao"},
        {"N19Dezenas1Carto1", "dicas_lotofacil_19_dezenas_1_cartao"},
        {"N20Dezenas3Cartes1", "dicas_lotofacil_20_dezenas_3_cartoes"},
        {"CompletareGanhar1", "dicas_lotofacil_completar_e_ganhar"},
    };
    return v;
}

} // namespace

// Qt::Window keeps this a floating window even with an owner; the owner still deletes it when it
// is destroyed itself.
Tfrm_tutoriais::Tfrm_tutoriais(QWidget *owner)
    : QMainWindow(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frm_tutoriais"));
    setWindowTitle(QStringLiteral("frm_tutoriais"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    setCentralWidget(Panel1);

    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Keeps the menu inside the window on platforms such as macOS, which would otherwise move it
    // to the screen's own menu bar.
    MainMenu1->setNativeMenuBar(false);
    // Needs MainMenu1 to be set already, since both top-level menus are added to it.
    buildMenu();

    // The smallest size is also the opening size, so the window can be enlarged but not shrunk.
    // The size is set before the centring below, which reads width() and height().
    setMinimumSize(800, 550);
    resize(800, 550);
    // Takes the owner's screen when there is one, else the primary screen. With no screen at all
    // the window is not moved.
    if (QScreen *s = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = s->availableGeometry();
        // On a free area of 1920 x 1040 at the origin the centre is (959, 519), so the window's
        // corner goes to (559, 244).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

QString Tfrm_tutoriais::videoKey(const QString &itemName)
{
    // An unknown name gives an empty key instead of a bare "Tutorial_". N1Dezena1 and N2Dezenas1
    // both give Tutorial_lotofacil_estatisticas_1_e_2_dezenas.
    const QString video = videos().value(itemName);
    return video.isEmpty() ? QString() : QStringLiteral("Tutorial_") + video;
}

// Items appear on screen in the order of the calls below. Captions are UTF-8 for their accents,
// while object names are read as Latin-1 and kept to ASCII.
void Tfrm_tutoriais::buildMenu()
{
    // One item: an action named as the item, running its handler when there is one.
    auto item = [this](QMenu *menu, const char *name, const char *caption, void (Tfrm_tutoriais::*handler)()) {
        QAction *a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QLatin1String(name));
        // With a null handler the item is still listed and can be chosen, but nothing is connected
        // to it.
        if (handler)
            connect(a, &QAction::triggered, this, guarded(this, handler));
        return a;
    };
    // QMenuBar and QMenu each have their own addMenu and share no base that offers it, so the
    // parent comes in as a QWidget and is told apart here. Anything that is not a menu bar is cast
    // to QMenu unchecked, so callers must pass one of the two.
    auto submenu = [](QWidget *parentMenu, const char *name, const char *caption) {
        QMenu *m = nullptr;
        if (auto *bar = qobject_cast<QMenuBar *>(parentMenu))
            m = bar->addMenu(QString::fromUtf8(caption));
        else
            m = static_cast<QMenu *>(parentMenu)->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QLatin1String(name));
        // The menu and the action that stands for it in its parent get the same name, so a search
        // by name finds the submenu whether it looks for a QMenu or a QAction.
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };

    QMenu *tutoriais = submenu(MainMenu1, "teste1", "Tutoriais");
    item(tutoriais, "segundo1", "Introdução aos tutoriais", &Tfrm_tutoriais::segundo1Click);

    QMenu *lotofacil = submenu(tutoriais, "Lotofcil1", "Lotofácil");
    item(lotofacil, "JogosAleatrios1", "Jogos Aleatórios", &Tfrm_tutoriais::JogosAleatrios1Click);
    item(lotofacil, "Anlisecombinatriasimples1", "Análise combinatória simples",
         &Tfrm_tutoriais::Anlisecombinatriasimples1Click);
    QMenu *completa = submenu(lotofacil, "Anlisecombinatriacompleta1", "Análise combinatória completa");
    // Opening a submenu runs nothing here, so its own tutorial is the submenu's first item.
    item(completa, "Anlisecombinatriacompleta1Item", "Análise combinatória completa",
         &Tfrm_tutoriais::Anlisecombinatriacompleta1Click);
    completa->addSeparator();
    item(completa, "primeirogrupocomposto1", "primeiro grupo composto", &Tfrm_tutoriais::primeirogrupocomposto1Click);
    item(completa, "segundogrupocomposto1", "segundo grupo composto", &Tfrm_tutoriais::segundogrupocomposto1Click);
    item(completa, "terceirogrupocomposto1", "terceiro grupo composto", &Tfrm_tutoriais::terceirogrupocomposto1Click);
    item(lotofacil, "Conferncia1", "Conferência", &Tfrm_tutoriais::Conferncia1Click);
    // Shares its video with the item above: the table maps both names to lotofacil_conferencia.
    item(lotofacil, "Confernciaa4Recortado1", "Conferência a4 Recortado", &Tfrm_tutoriais::Confernciaa4Recortado1Click);
    QMenu *estat = submenu(lotofacil, "Estatsticas1", "Estatísticas");
    // These nine items lead to five videos: 1 and 2, 3 and 4, 5 and 6, 8 and 9 are pairs, and 12
    // stands alone.
    item(estat, "N1Dezena1", "1 Dezena", &Tfrm_tutoriais::N1Dezena1Click);
    item(estat, "N2Dezenas1", "2 Dezenas", &Tfrm_tutoriais::N2Dezenas1Click);
    item(estat, "N3Dezenas1", "3 Dezenas", &Tfrm_tutoriais::N3Dezenas1Click);
    item(estat, "N4Dezenas1", "4 Dezenas", &Tfrm_tutoriais::N4Dezenas1Click);
    item(estat, "N5Dezenas1", "5 Dezenas", &Tfrm_tutoriais::N5Dezenas1Click);
    item(estat, "N6Dezenas1", "6 Dezenas", &Tfrm_tutoriais::N6Dezenas1Click);
    item(estat, "N8Dezenas1", "8 Dezenas", &Tfrm_tutoriais::N8Dezenas1Click);
    item(estat, "N9Dezenas1", "9 Dezenas", &Tfrm_tutoriais::N9Dezenas1Click);
    item(estat, "N12Dezenas1", "12 Dezenas", &Tfrm_tutoriais::N12Dezenas1Click);
    item(lotofacil, "ResultadoseGanhadores1", "Resultados e Ganhadores", &Tfrm_tutoriais::ResultadoseGanhadores1Click);
    item(lotofacil, "ResultadosAnteriores1", "Resultados Anteriores", &Tfrm_tutoriais::ResultadosAnteriores1Click);

    // Named Lotomania2 because Lotomania1 is the item under "Vídeos Dicas". The final digit also
    // separates Conferncia2 here from Conferncia1 in the Lotofácil menu, and choosing the wrong
    // one opens the other game's video.
    QMenu *lotomania = submenu(tutoriais, "Lotomania2", "Lotomania");
    item(lotomania, "Jogosaleatrios2", "Jogos aleatórios", &Tfrm_tutoriais::Jogosaleatrios2Click);
    item(lotomania, "Conferncia2", "Conferência", &Tfrm_tutoriais::Conferncia2Click);
    item(lotomania, "Impresso1", "Impressão", &Tfrm_tutoriais::Impresso1Click);
    item(lotomania, "ResultadoseGanhadores2", "Resultados e Ganhadores", &Tfrm_tutoriais::ResultadoseGanhadores2Click);
    item(lotomania, "EstatisticaporPedra1", "Estatistica por Pedra", &Tfrm_tutoriais::EstatisticaporPedra1Click);
    item(lotomania, "ResultadosAnteriores2", "Resultados Anteriores", &Tfrm_tutoriais::ResultadosAnteriores2Click);
    item(lotomania, "AtualizarResultados1", "Atualizar Resultados", &Tfrm_tutoriais::AtualizarResultados1Click);
    // Has the caption of the Lotofácil submenu but is a single item: it opens its own Lotomania
    // video and no tool window.
    item(lotomania, "CombinaoporGrupos1", "Análise combinatória completa", &Tfrm_tutoriais::CombinaoporGrupos1Click);

    QMenu *dicas = submenu(MainMenu1, "VdeosDicas1", "Vídeos Dicas");
    QMenu *dicasLotofacil = submenu(dicas, "Lotofacil1", "Lotofacil");
    item(dicasLotofacil, "N17Dezenas1carto1", "17 Dezenas 1 cartão", &Tfrm_tutoriais::N17Dezenas1carto1Click);
    item(dicasLotofacil, "N18Dezenas1Carto1", "18 Dezenas 1 Cartão", &Tfrm_tutoriais::N18Dezenas1Carto1Click);
    item(dicasLotofacil, "N19Dezenas1Carto1", "19 Dezenas 1 Cartão", &Tfrm_tutoriais::N19Dezenas1Carto1Click);
    item(dicasLotofacil, "N20Dezenas3Cartes1", "20 Dezenas 3 Cartões", &Tfrm_tutoriais::N20Dezenas3Cartes1Click);
    // Has no handler and no row in the videos table, so videoKey returns an empty string for it.
    // Giving it a video takes a table row, a handler and that handler in this call.
    item(dicasLotofacil, "N21Dezenas6Cartes1", "21 Dezenas 6 Cartões Aguarde", nullptr);
    item(dicasLotofacil, "CompletareGanhar1", "Completar e Ganhar", &Tfrm_tutoriais::CompletareGanhar1Click);
    // This item and the three after it are also without handler or table row.
    item(dicas, "Lotomania1", "Lotomania", nullptr);
    item(dicas, "Megasena1", "Megasena", nullptr);
    item(dicas, "DuplaSena1", "DuplaSena", nullptr);
    item(dicas, "Quina1", "Quina", nullptr);
}

void Tfrm_tutoriais::openVideo(const char *itemName)
{
    // A name missing from the table ends here quietly: no browser opens and no message is shown,
    // so a misspelt name looks like a dead menu item.
    const QString key = videoKey(QLatin1String(itemName));
    if (!key.isEmpty())
        OutsideAddresses::openInBrowser(key);
}

void Tfrm_tutoriais::openOwnedToolWindow(const char *className)
{
    // The class is given by name, so this code needs no header of the windows it opens, but a
    // wrong name still compiles.
    OpenToolWindow(QLatin1String(className), this);
}

void Tfrm_tutoriais::segundo1Click() { openVideo("segundo1"); }

void Tfrm_tutoriais::JogosAleatrios1Click()
{
    // The window is asked for first and the browser last. The result of the first step is not
    // looked at, so the video is requested even when no window came up.
    openOwnedToolWindow("TFrm_gerarcartoeslotofacil");
    openVideo("JogosAleatrios1");
}

void Tfrm_tutoriais::Anlisecombinatriasimples1Click()
{
    openOwnedToolWindow("Tfrm_lotofacil");
    openVideo("Anlisecombinatriasimples1");
}

void Tfrm_tutoriais::Anlisecombinatriacompleta1Click()
{
    // Run by the submenu's first item, whose action name ends in "Item". The name passed below is
    // the submenu's own; the table holds both names with the same video.
    openOwnedToolWindow("TFTrevanorcomposto");
    openVideo("Anlisecombinatriacompleta1");
}

// From here on each handler only opens a video, passing its own name without "Click". A new one
// also needs its table row and its menu item.
void Tfrm_tutoriais::primeirogrupocomposto1Click() { openVideo("primeirogrupocomposto1"); }
void Tfrm_tutoriais::segundogrupocomposto1Click() { openVideo("segundogrupocomposto1"); }
void Tfrm_tutoriais::terceirogrupocomposto1Click() { openVideo("terceirogrupocomposto1"); }
void Tfrm_tutoriais::Conferncia1Click() { openVideo("Conferncia1"); }
void Tfrm_tutoriais::Confernciaa4Recortado1Click() { openVideo("Confernciaa4Recortado1"); }
void Tfrm_tutoriais::N1Dezena1Click() { openVideo("N1Dezena1"); }
void Tfrm_tutoriais::N2Dezenas1Click() { openVideo("N2Dezenas1"); }
void Tfrm_tutoriais::N3Dezenas1Click() { openVideo("N3Dezenas1"); }
void Tfrm_tutoriais::N4Dezenas1Click() { openVideo("N4Dezenas1"); }
void Tfrm_tutoriais::N5Dezenas1Click() { openVideo("N5Dezenas1"); }
void Tfrm_tutoriais::N6Dezenas1Click() { openVideo("N6Dezenas1"); }
void Tfrm_tutoriais::N8Dezenas1Click() { openVideo("N8Dezenas1"); }
void Tfrm_tutoriais::N9Dezenas1Click() { openVideo("N9Dezenas1"); }
void Tfrm_tutoriais::N12Dezenas1Click() { openVideo("N12Dezenas1"); }
void Tfrm_tutoriais::ResultadoseGanhadores1Click() { openVideo("ResultadoseGanhadores1"); }
void Tfrm_tutoriais::ResultadosAnteriores1Click() { openVideo("ResultadosAnteriores1"); }
void Tfrm_tutoriais::Jogosaleatrios2Click() { openVideo("Jogosaleatrios2"); }
void Tfrm_tutoriais::Conferncia2Click() { openVideo("Conferncia2"); }
void Tfrm_tutoriais::Impresso1Click() { openVideo("Impresso1"); }
void Tfrm_tutoriais::ResultadoseGanhadores2Click() { openVideo("ResultadoseGanhadores2"); }
void Tfrm_tutoriais::EstatisticaporPedra1Click() { openVideo("EstatisticaporPedra1"); }
void Tfrm_tutoriais::ResultadosAnteriores2Click() { openVideo("ResultadosAnteriores2"); }
void Tfrm_tutoriais::AtualizarResultados1Click() { openVideo("AtualizarResultados1"); }
void Tfrm_tutoriais::CombinaoporGrupos1Click() { openVideo("CombinaoporGrupos1"); }
// The tips videos: their table values start with dicas_, so their settings start with
// Tutorial_dicas_.
void Tfrm_tutoriais::N17Dezenas1carto1Click() { openVideo("N17Dezenas1carto1"); }
void Tfrm_tutoriais::N18Dezenas1Carto1Click() { openVideo("N18Dezenas1Carto1"); }
void Tfrm_tutoriais::N19Dezenas1Carto1Click() { openVideo("N19Dezenas1Carto1"); }
void Tfrm_tutoriais::N20Dezenas3Cartes1Click() { openVideo("N20Dezenas3Cartes1"); }
void Tfrm_tutoriais::CompletareGanhar1Click() { openVideo("CompletareGanhar1"); }
