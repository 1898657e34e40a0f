/*
 * Plays strategies declared as tables of stages against an abstract host window. RunPreset checks
 * the row's guard, then passes prologue, repeated body and epilogue to one Runner, which reads the
 * operands, expands the loops and hands each remaining stage to the host. RunPresetStages uses the
 * same Runner on a bare list, without guard, busy state or restore. The lint side runs no stage:
 * it collects the names a page uses and asks the host which ones it has.
 */
#include "PresetRunner.h"

namespace Groups {

QStringList PresetHost::namesOf(const PresetStage &stage)
{
    // By default a stage reaches its own name and the spins its operands read; a host overrides
    // this for operations that touch further controls.
    QStringList out;
    if (stage.name)
        out << QString::fromUtf8(stage.name);
    for (const PresetValue &v : stage.values)
        if (v.kind == PresetValue::Kind::Spin && v.spin)
            out << QString::fromUtf8(v.spin);
    return out;
}

namespace {

struct Runner {
    PresetHost &host;
    std::vector<int> loopIndexes;

    // Operands are read right before their stage is performed, so a spin set by one stage is seen
    // by the next. INT_MIN stands for "leave as it is", and perform has to tell it apart from a
    // real number.
    int read(const PresetValue &v)
    {
        switch (v.kind) {
        case PresetValue::Kind::Literal:
            return v.value;
        case PresetValue::Kind::Spin:
            return host.spinValue(v.spin);
        case PresetValue::Kind::LoopIndex:
            return loopIndexes.empty() ? 0 : loopIndexes.back();
        case PresetValue::Kind::Keep:
            return INT_MIN;
        case PresetValue::Kind::BoxLines:
            return host.boxLineCount(v.value);
        }
        return 0;
    }

    // The loop's end marker after `open`, nested loops skipped.
    static size_t endOf(const std::vector<PresetStage> &stages, size_t open)
    {
        // The scan starts on the opening marker itself, which raises depth to 1, so the LoopEnd
        // that brings it back to 0 is the matching one. With no match the body reaches to the end
        // of the list.
        int depth = 0;
        for (size_t i = open; i < stages.size(); ++i) {
            const PresetStage::Kind k = stages[i].kind;
            if (k == PresetStage::Kind::Loop || k == PresetStage::Kind::LoopPerMatrixLine)
                ++depth;
            else if (k == PresetStage::Kind::LoopEnd && --depth == 0)
                return i;
        }
        return stages.size();
    }

    void run(const std::vector<PresetStage> &stages, size_t first, size_t last)
    {
        for (size_t i = first; i < last; ++i) {
            const PresetStage &s = stages[i];
            if (s.kind == PresetStage::Kind::Loop || s.kind == PresetStage::Kind::LoopPerMatrixLine) {
                // For Loop, A, LoopEnd, B the end is index 2: the recursive run covers index 1
                // only, and the outer loop goes on at B.
                const size_t end = endOf(stages, i);
                // Counted once, when the loop starts.
                const int passes = s.kind == PresetStage::Kind::Loop ? read(s.values[0]) : host.matrixLineCount();
                loopIndexes.push_back(0);
                for (int p = 0; p < passes; ++p) {
                    // Nested loops push and pop their own entry, so back() is this loop's index
                    // again when the inner run returns.
                    loopIndexes.back() = p;
                    run(stages, i + 1, end);
                }
                loopIndexes.pop_back();
                i = end;
                continue;
            }
            if (s.kind == PresetStage::Kind::LoopEnd)
                continue;
            int values[4];
            // All four operands are read for each stage; those a stage does not set are the
            // literal 0.
            for (int v = 0; v < 4; ++v)
                values[v] = read(s.values[v]);
            host.perform(s, values);
        }
    }
    void run(const std::vector<PresetStage> &stages) { run(stages, 0, stages.size()); }
};

} // namespace

bool RunPreset(const PresetPage &page, const PresetRow &row, PresetHost &host)
{
    // The destructor restores the host on each way out: the guard's return, a stage that throws,
    // and the normal end after the epilogue.
    struct Restore {
        PresetHost &host;
        ~Restore() { host.restore(); }
    } restore{host};
    if (row.clearPadFirst)
        host.clearPad();
    if (row.selectFirst) {
        // This stage bypasses Runner, so its operands are given already read; the 1 in values[0]
        // means checked. It must come before the guard below, which may test the same radio.
        const int on[4] = {1, 0, 0, 0};
        host.perform(Stages::setChecked(row.selectFirst, true), on);
    }
    if (!host.isChecked(row.radio)) {
        if (row.guardMessage)
            host.guardMessage(QString::fromUtf8(row.guardMessage));
        return false;
    }
    // A shape-B set-up armed the count dialog's switch: it goes on only now.
    if (row.setUp.shape == PresetSetUp::Shape::B || row.setUp.armsUnattended)
        host.unattendedSwitch(true);
    Runner runner{host, {}};
    if (!row.busyAfterPrologue)
        host.beginBusy(row.busy);
    runner.run(row.prologue);
    if (row.busyAfterPrologue)
        host.beginBusy(row.busy);
    // Read after the prologue, so a prologue stage can still set the spin, while changes made by
    // the body do not alter the number of passes. At 0 the epilogue still runs.
    const int passes = page.repeatSpin ? host.spinValue(page.repeatSpin) : 1;
    for (int p = 0; p < passes; ++p) {
        // The page's pass is the bottom entry of the stack, so a LoopIndex operand outside inner
        // loops gives the pass number, from 0.
        runner.loopIndexes = {p};
        runner.run(row.body);
    }
    // With the stack empty, LoopIndex reads 0 in the epilogue, as it does in the prologue.
    runner.loopIndexes.clear();
    runner.run(row.epilogue);
    return true;
}

void RunPresetStages(const std::vector<PresetStage> &stages, PresetHost &host)
{
    Runner runner{host, {}};
    runner.run(stages);
}

QStringList PresetNames(const PresetPage &page, const PresetRow &row)
{
    // Holds the row's controls and those of its set-up; the names inside stages are added by
    // LintPresetPage, since only the host knows what a stage reaches.
    QStringList out{QString::fromUtf8(row.radio), QString::fromUtf8(row.button)};
    Q_UNUSED(page);
    if (row.selectFirst)
        out << QString::fromUtf8(row.selectFirst);
    if (row.setUp.countSpin)
        out << QString::fromUtf8(row.setUp.countSpin);
    if (row.setUp.countLabel)
        out << QString::fromUtf8(row.setUp.countLabel);
    return out;
}

QStringList LintPresetPage(const PresetPage &page, PresetHost &host)
{
    QStringList missing;
    auto check = [&](const QString &where, const QString &name) {
        if (!host.has(name.toUtf8().constData()))
            missing << where + QStringLiteral(": ") + name;
    };
    const QString pageName = QString::fromUtf8(page.page);
    for (const char *n : {page.page, page.anchor, page.repeatSpin, page.repeatLabel, page.video})
        if (n)
            check(pageName, QString::fromUtf8(n));
    if (page.reset)
        check(pageName, QString::fromUtf8(page.reset));
    for (const PresetRow &row : page.rows) {
        const QString where = QString::fromUtf8(row.radio);
        for (const QString &n : PresetNames(page, row))
            check(where, n);
        for (const std::vector<PresetStage> *list : {&row.prologue, &row.body, &row.epilogue, &row.setUp.stages})
            for (const PresetStage &s : *list)
                for (const QString &n : host.namesOf(s))
                    check(where, n);
    }
    // A name used by several stages of one row is reported once; under another radio it has a
    // different prefix and stays.
    missing.removeDuplicates();
    return missing;
}

} // namespace Groups
