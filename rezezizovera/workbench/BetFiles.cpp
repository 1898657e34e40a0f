// Bet files in and out: text or scrambled, the internal list, the saved subsets.
#include "CheckWorkbench.h"
#include "WorkbenchParts.h"
#include "BackgroundWork.h"
#include "BetListModel.h"
#include "BetTextCheck.h"
#include "CheckEngines.h"
#include "DialogService.h"
#include "MemoryTableModel.h"
#include "PlayerFile.h"
#include "ProgramFolder.h"
#include "TControlColunas.h"
#include "TCriptografia.h"
#include "WindowHelpers.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include "WholeSaveFile.h"
#include <QSpinBox>
#include <algorithm>
#include <functional>
#include <vector>

using namespace WorkbenchParts;

namespace {

const QString kSaveFilter = QStringLiteral("Texto (*.txt);;Criptografado (*.dat)");
const QString kInternalFile = QStringLiteral("matrizlot.txt");

// The i-th line's Latin-1 bytes into line (scratch may hold them), or false to leave it out.
using LineAt = std::function<bool(qsizetype i, QByteArray &scratch, QByteArrayView &line)>;

// Writes the lines, CR LF after each, plain or scrambled, off the window's thread: a
// whole game's list would hold the window for seconds. The window paints meanwhile and
// takes no input, so the list cannot change while it is written; a box with "Parar"
// shows when it lasts. "Parar" and a failure leave the old file as it was; a failure is
// reported. True when the file was written whole.
bool writeLinesFile(QWidget *window, const QString &fileName, qsizetype count, bool scrambled, const LineAt &lineAt)
{
    enum class Saved { Done, Stopped, Failed };
    Saved saved = Saved::Stopped;
    QString error;
    BackgroundWork::run(
        window, QStringLiteral("Gravando o arquivo %1...").arg(QFileInfo(fileName).fileName()),
        [&](BackgroundWork::Control &control) {
            WholeSaveFile f(fileName);
            if (!f.open(QIODevice::WriteOnly)) {
                error = f.reason();
                saved = Saved::Failed;
                return;
            }
            constexpr qsizetype Chunk = 1 << 20;
            std::vector<char> buffer;
            qsizetype used = 0;
            QByteArray scratch;
            // False when the system refused the bytes or the player stopped.
            auto flush = [&](qsizetype done) {
                if (used > 0 && f.write(buffer.data(), used) != used) {
                    error = f.reason();
                    saved = Saved::Failed;
                    return false;
                }
                used = 0;
                control.progress(done, count);
                return !control.stopRequested();
            };
            for (qsizetype i = 0; i < count; ++i) {
                QByteArrayView line;
                if (!lineAt(i, scratch, line))
                    continue;
                const qsizetype need = (scrambled ? 2 * line.size() : line.size()) + 2;
                if (used > 0 && used + need > Chunk && !flush(i))
                    break;
                if (buffer.size() < size_t(used + need))
                    buffer.resize(size_t(std::max(used + need, Chunk)));
                char *at = buffer.data() + used;
                if (scrambled)
                    at += TCriptografia::EncodeBytes(line, at);
                else if (!line.isEmpty())
                    at = std::copy(line.begin(), line.end(), at);
                *at++ = '\r';
                *at++ = '\n';
                used = at - buffer.data();
            }
            if (saved == Saved::Stopped && !control.stopRequested() && flush(count)) {
                if (f.commit()) {
                    saved = Saved::Done;
                    return;
                }
                error = f.reason();
                saved = Saved::Failed;
            }
            f.cancelWriting();   // the temporary file goes, the old one stays
        });
    if (saved == Saved::Failed)
        Dialogs::errorBox(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(fileName), error));
    return saved == Saved::Done;
}

} // namespace

bool CheckWorkbench::LoadBetFile(const QString &fileName)
{
    try {
        m_mask->LoadRuleFor(fileName);
    } catch (const std::exception &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return false;
    }
    const HourglassScope hourglass;
    // Read and checked off the window's thread: the window keeps painting, and
    // "Parar" or Esc leaves the list on screen as it was.
    BetFileRead read;
    const GameInfo &game = *m_game;
    const BackgroundWork::Outcome outcome = BackgroundWork::run(
        this, QStringLiteral("Lendo o arquivo %1...").arg(QFileInfo(fileName).fileName()),
        [&](BackgroundWork::Control &control) {
            // Each slice goes into the list as it is read: the file's text is never
            // held whole beside it.
            read = readBetFileFrom(
                fileName, game,
                [&](qint64 done, qint64 total) {
                    control.progress(done, total);
                    return !control.stopRequested();
                },
                true);
        });
    if (outcome == BackgroundWork::Outcome::Stopped || read.file.outcome == PlayerFile::Outcome::Stopped)
        return false;
    if (!read.file.ok()) {
        Dialogs::errorBox(read.file.message);
        return false;
    }
    BetFileLines &reading = read.reading;
    if (!reading.ok()) {
        Dialogs::messageDlg(reading.error, Dialogs::DlgType::Warning, Dialogs::Ok);
        return false;
    }
    if (chkNaoApagarJogos->isChecked()) {
        m_bets->appendLines(reading.lines);
    } else {
        m_bets->setLines(std::move(reading.lines));
        // A sorted list no longer holds the lines in the order their masks were made.
        if (!m_bets->isSorted())
            m_listMasks = std::move(reading.masks);
    }
    repaint();

    spinApostasPorMatriz->setValue(1);
    if (GameCheckEngine *e = engine())
        e->cdsPontosMatriz.emptyTable();
    lboxTestesGerados->clear();
    if (m_game->code == GameCode::DuplaSena || m_game->code == GameCode::Lotomania)
        lboxMatrizes->clear();
    spinDeixarExcluirApostasMatrizes->setValue(0);
    spinAddPedrasApostaMatriz->setValue(0);

    m_bets->clearSelection();
    radioExcluirSalvarMarcs->setProperty("choice", 0);
    for (QRadioButton *r : {radioMarcadas, radioNaoMarcadas}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    spinMarcarLinhas->setValue(0);
    if (GameCheckEngine *e = engine())
        e->cdsAposta.setFiltered(false);
    m_filterText.clear();
    m_rowLines.clear();

    pnlMarcarApostas->setEnabled(!m_bets->isEmpty());
    rebuildFromList();
    btnConferirTeste->setEnabled(!m_bets->isEmpty());
    return true;
}

bool CheckWorkbench::askBetFileName(QString &fileName)
{
    const bool own = memberOf(m_game->codeValue())->ownOpenDialog;
    const QString folder = own && !m_openFolder.isEmpty() ? m_openFolder : ProgramFolder::path();
    m_openFile = Dialogs::openFileName(QStringLiteral("Escolher arquivo com jogos"), folder, WindowHelpers::BetFileOpenFilter);
    if (own && !m_openFile.isEmpty())
        m_openFolder = QFileInfo(m_openFile).absolutePath();
    fileName = m_openFile;
    return !fileName.isEmpty();
}

void CheckWorkbench::btnAbrirArqJogosClick()
{
    QString name;
    if (askBetFileName(name) && LoadBetFile(name) && lboxSorteados->count() == m_game->drawnPerContest)
        RecheckBets();
}

void CheckWorkbench::SpeedButton1Click()
{
    const QString path = ProgramFolder::file(kInternalFile);
    if (!QFileInfo::exists(path)) {
        Dialogs::errorBox(QStringLiteral("O arquivo %1 não existe").arg(QDir::toNativeSeparators(path)));
        return;
    }
    LoadBetFile(path);
}

void CheckWorkbench::btnSalvarInternosClick()
{
    writeLinesFile(this, ProgramFolder::file(kInternalFile), m_bets->count(), false,
                   [this](qsizetype i, QByteArray &, QByteArrayView &line) {
                       line = m_bets->bytes(int(i));
                       return true;
                   });
}

int CheckWorkbench::saveChoice() const
{
    return radioMarcadas->isChecked() ? 1 : radioNaoMarcadas->isChecked() ? 2 : 0;
}

void CheckWorkbench::btnSalvarApostasClick()
{
    if (m_bets->isEmpty()) {
        Dialogs::messageDlg(QStringLiteral("Você precisa ter jogos para salvar"), Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    QString name = Dialogs::saveFileName(QStringLiteral("Salvando Apostas"), ProgramFolder::path(), kSaveFilter,
                                         QString(), Dialogs::Overwrite::CallerAsks);
    if (name.isEmpty())
        return;
    // The file's own extension decides the form, so that opening it again reads it
    // the way it was written; a name typed without one is a text file.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    if (QFileInfo::exists(name)
        && Dialogs::messageDlg(QStringLiteral("O arquivo: ") + name + QStringLiteral(" já existe. Deseja sobrepor ?"),
                               Dialogs::DlgType::Confirmation, Dialogs::Yes | Dialogs::No)
               != Dialogs::Yes)
        return;
    const int choice = saveChoice();
    writeLinesFile(this, name, m_bets->count(), TCriptografia::IsScrambledFileName(name),
                   [this, choice](qsizetype i, QByteArray &, QByteArrayView &line) {
                       if (choice != 0 && m_bets->isSelected(int(i)) != (choice == 1))
                           return false;
                       line = m_bets->bytes(int(i));
                       return true;
                   });
}

// The final extension decides the form; a name without one is a text file. Written
// whole or not at all.
bool CheckWorkbench::saveLinesAs(const QStringList &lines, const QString &overwriteQuestion, const QString &title,
                                 const QString &filter)
{
    QString name = Dialogs::saveFileName(title, ProgramFolder::path(), filter.isEmpty() ? kSaveFilter : filter, QString(),
                                         Dialogs::Overwrite::CallerAsks);
    if (name.isEmpty())
        return false;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    if (QFileInfo::exists(name)
        && Dialogs::messageDlg(QStringLiteral("O arquivo: ") + name + overwriteQuestion, Dialogs::DlgType::Confirmation,
                               Dialogs::Yes | Dialogs::No)
               != Dialogs::Yes)
        return false;
    return writeLinesFile(this, name, lines.size(), TCriptografia::IsScrambledFileName(name),
                          [&lines](qsizetype i, QByteArray &scratch, QByteArrayView &line) {
                              scratch = lines.at(i).toLatin1();
                              line = scratch;
                              return true;
                          });
}
