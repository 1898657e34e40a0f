// Palvexo's windows that another window opens, not by name: the partition cross windows
// and editors, the line combiner and the print preview, each opened as its opener opens
// it; and windows of the start-up as other windows fill them. Both Palvexo walks (look and
// close) walk them beside the registered windows.
#pragma once
#include "CompactLines.h"
#include "Controls.h"
#include "GroupOccurrenceWindow.h"
#include "NumberWindows.h"
#include "PartitionCross.h"
#include "PartitionEditor.h"
#include "PartitionKinds.h"
#include "PartitionStatistics.h"
#include "ReportPreview.h"
#include "StartupRegistry.h"
#include "TFAnteriores.h"
#include "TFDavuzideRiroro2.h"
#include "ToolWindows.h"
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QList>
#include <QPointer>
#include <functional>
#include <optional>

namespace PalvexoOpened {

struct Window {
    QString row;         // the walk's row: the class, and what it shows where it shows more
    QString className;   // the window's class, without namespaces
    std::function<QWidget *(QWidget *main)> open;   // nullptr: it did not open
};

// The cross window of the statistics window's size, by its cross button; with no group
// listed to choose, as the list's double click opens it on no row.
inline QWidget *openCross(const Partitions::Kind &k, QWidget *main)
{
    auto *stats = qobject_cast<PartitionStatistics *>(OpenToolWindow(QLatin1String(k.windowClass), main));
    if (!stats)
        return nullptr;
    stats->SpeedButton1Click();
    if (QWidget *shown = ToolWindows::reference(QLatin1String(k.crossClass)))
        return shown;
    return ToolWindows::openOwned(QLatin1String(k.crossClass),
                                  [&k](QWidget *owner) { return PartitionCross::create(k, owner); }, stats);
}

// The editor of the statistics window's size, by its "Criar" button; shown without
// waiting, so the walk can look at it while it is up, with a few numbers placed from its
// pad as a player places them (the slots' numbers are read, the rest stay empty).
inline QWidget *openEditor(const Partitions::Kind &k, QWidget *main)
{
    auto *stats = qobject_cast<PartitionStatistics *>(OpenToolWindow(QLatin1String(k.windowClass), main));
    if (!stats)
        return nullptr;
    QPointer<QDialog> shown;
    const auto modal = PartitionStatistics::runModal;
    PartitionStatistics::runModal = [&shown](QDialog *d) {
        shown = d;
        d->show();
        return int(QDialog::Rejected);
    };
    stats->SpeedButton9Click();
    PartitionStatistics::runModal = modal;
    if (auto *editor = qobject_cast<PartitionEditor *>(shown.data()))
        for (int n : {7, 25, 1})
            editor->padButton(n)->Click();
    return shown.data();
}

// The print preview as a printout opens it: the per-number statistics' pages, maximised,
// with a command of its own beside the preview's ("Salvar como texto" of the slips).
inline QWidget *openPreview(QWidget *main)
{
    auto *stats = qobject_cast<NumberStatisticsWindow *>(OpenToolWindow(QStringLiteral("TfrmLotofacilEstatisticas"), main));
    if (!stats)
        return nullptr;
    stats->Atualiza();   // the counts the printout lists
    ReportPreview::RecordingPresenter &recorder = ReportPreview::RecordingPresenter::installNew();
    stats->printClick();
    const QList<ReportPreview::RecordingPresenter::Shown> printed = recorder.shown;
    ReportPreview::install(nullptr);
    if (printed.isEmpty())
        return nullptr;
    // The player's click on the print button leaves the main window the active one: the
    // preview's owner.
    QApplication::setActiveWindow(main->window());
    const QWidgetList before = QApplication::topLevelWidgets();
    ReportPreview::presenter().open(printed.last().document, printed.last().caption, QString(),
                                    {{QStringLiteral("Salvar como texto"), [](const ReportDocument &) {}}});
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!before.contains(w) && qobject_cast<ReportPreview::PreviewWindow *>(w))
            return w;
    return nullptr;
}

// The group occurrences of five groups of twenty Lotomania numbers, as a combiner's
// "Estatística" shows them.
inline QWidget *openOccurrences()
{
    auto *w = qobject_cast<GroupOccurrenceWindow *>(Startup::object(QStringLiteral("TFEstatistica")));
    if (!w)
        return nullptr;
    w->ClearGroups();
    for (int g = 0; g < 5; ++g) {
        QStringList numbers;
        for (int n = 1; n <= 20; ++n)
            numbers << QStringLiteral("%1").arg((g * 20 + n) % 100, 2, 10, QLatin1Char('0'));
        w->AddGroup(numbers);
    }
    w->ShowGroupStatistics(QStringLiteral("Lotomania"), QString());
    return w->isVisible() ? w : nullptr;
}

// The detail of the first group once counted (or, with detail false, the occurrences
// window behind it).
inline QWidget *openGroupDetail(bool detail)
{
    auto *w = qobject_cast<GroupOccurrenceWindow *>(openOccurrences());
    if (!w)
        return nullptr;
    w->btnIniciarClick();
    if (!w->lvGrupos->model() || w->lvGrupos->model()->rowCount() == 0)
        return nullptr;
    w->lvGrupos->selectionModel()->select(w->lvGrupos->model()->index(0, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    w->lvGruposDblClick();
    auto *shown = qobject_cast<QWidget *>(Startup::object(QStringLiteral("TFEstatisticaGrupo")));
    if (!shown || !shown->isVisible())
        return nullptr;
    return detail ? shown : w;
}

inline QList<Window> windows()
{
    QList<Window> out;
    for (const Partitions::Kind &k : Partitions::kinds()) {
        out.append({QLatin1String(k.crossClass), QLatin1String(k.crossClass),
                    [&k](QWidget *main) { return openCross(k, main); }});
        out.append({QLatin1String(k.editorClass), QLatin1String(k.editorClass),
                    [&k](QWidget *main) { return openEditor(k, main); }});
    }
    out.append({QStringLiteral("TFDavuzideRiroro2"), QStringLiteral("TFDavuzideRiroro2"), [](QWidget *) -> QWidget * {
                    CompactLines lines;
                    for (const char *line : {"01 02 03 04 05", "06 07 08 09 10", "11 12 13 14 15"})
                        lines.append(QByteArrayView(line));
                    // As the composite combiner's line page opens it: floating, owned by none.
                    return OpenLineCombiner(nullptr, lines);
                }});
    out.append({QStringLiteral("PreviewWindow"), QStringLiteral("PreviewWindow"),
                [](QWidget *main) { return openPreview(main); }});
    // Windows of the start-up as the combiners fill them: the previous-draw picker of each
    // game, the group occurrences of Lotomania's longest groups.
    for (const char *game : {"Lotofacil", "Quina", "Megasena", "Duplasena", "Lotomania"})
        out.append({QStringLiteral("TFAnteriores ") + QLatin1String(game), QStringLiteral("TFAnteriores"),
                    [game](QWidget *) -> QWidget * {
                        auto *w = qobject_cast<TFAnteriores *>(Startup::object(QStringLiteral("TFAnteriores")));
                        if (!w || !w->PrepareFor(QLatin1String(game)))
                            return nullptr;
                        w->show();
                        return w;
                    }});
    out.append({QStringLiteral("TFEstatistica Lotomania"), QStringLiteral("TFEstatistica"),
                [](QWidget *) -> QWidget * { return openOccurrences(); }});
    // Its first group in detail, by a double click on it once counted: the detail, and the
    // window behind it with the group chosen.
    out.append({QStringLiteral("TFEstatisticaGrupo Lotomania"), QStringLiteral("TFEstatisticaGrupo"),
                [](QWidget *) { return openGroupDetail(true); }});
    out.append({QStringLiteral("TFEstatistica Lotomania, a group in detail"), QStringLiteral("TFEstatistica"),
                [](QWidget *) { return openGroupDetail(false); }});
    return out;
}

// The window of a walk's row; nullptr: no such row.
inline std::optional<Window> byRow(const QString &row)
{
    for (const Window &w : windows())
        if (w.row == row)
            return w;
    return std::nullopt;
}

// Closes what open() left up as a window of its own (an MDI child goes with the release
// of the tool windows).
inline void closeFloating(QWidget *w)
{
    if (w && w->isWindow())
        w->close();
}

} // namespace PalvexoOpened
