/*
 * Prepares a print layout for a test and reduces the pages to the names of what they mark. A test
 * builds a Run, fills its table through bets() and calls prepare(). The pages of the result then
 * go to blackMarks() or countNamed().
 */
#pragma once
#include "PlayslipLayout.h"
#include "PrintTable.h"

#include <QSet>
#include <QStringList>
#include <memory>

// Helpers of the printing tests: a layout with its table, and what a page marks.
namespace PrintingSupport {

inline bool isMarkName(const QString &name)
{
    return name.startsWith(QLatin1String("QRDBText_"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("oncursos"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("jogo"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("quant_bolao"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("ESPELHO"), Qt::CaseInsensitive);
}

// The black marks and cells a page prints, by name.
inline QSet<QString> blackMarks(const ReportPage &page)
{
    // A set, so several black shapes with the same name count as one.
    QSet<QString> out;
    for (const PageItem &i : page.items)
        if (i.kind == PageItem::Kind::Shape && i.style->brush == QColor(Qt::black) && isMarkName(i.name()))
            out.insert(i.name());
    return out;
}

inline int countNamed(const ReportPage &page, const QString &prefix)
{
    int n = 0;
    for (const PageItem &i : page.items)
        n += i.name().startsWith(prefix, Qt::CaseInsensitive);
    return n;
}

struct Run {
    // Must stay declared above the table: members are initialised in this order, and the table's
    // constructor arguments are read from the layout's spec.
    std::unique_ptr<PlayslipLayout> layout;
    std::unique_ptr<PrintTable> table;

    explicit Run(LayoutId id)
        : layout(std::make_unique<PlayslipLayout>(id))
        , table(std::make_unique<PrintTable>(layout->spec().betsPerRecord, layout->spec().extraJogoField))
    {
        layout->setRecords(table.get());
    }

    void bets(const QStringList &list)
    {
        table->fill(int(list.size()), [&](int i) { return list.at(i); });
    }

    ReportDocument prepare(const PrintOptions &options = {})
    {
        // The options have to be in place before prepare() builds the document.
        layout->setOptions(options);
        return layout->prepare();
    }
};

} // namespace PrintingSupport
