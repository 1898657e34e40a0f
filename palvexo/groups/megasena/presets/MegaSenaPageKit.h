#pragma once
// Small makers shared by the Mega-Sena preset tabs that are built as rows: prepare radios,
// anchors of shape B, macro rows with a silent guard, and the placing of their controls.
#include "MegaSenaPresets.h"
#include "MegaSenaTokens.h"
#include "TFTrevanorcomposto_msena.h"
#include "Utf8.h"

#include <QLabel>
#include <QToolButton>
#include <map>
#include <memory>
#include <string>

namespace MegaSenaPresets::Kit {

using namespace Tokens;
using Groups::PresetPage;
using Groups::PresetPosition;
using Groups::PresetRow;
using Groups::PresetSetUp;
using Busy = Groups::PresetRow::Busy;

// Hints and a video button's step that several tabs share.
inline constexpr const char *hint15 = "Acertando 6  dentro das 15 jogadas, terá lucro";
inline constexpr const char *hint20 = "Acertando 6  dentro das 20 jogadas, terá lucro";
inline constexpr const char *videoHint = "Veja o Vídeo sobre esta combinação";

inline Stages videoAt(const char *video)
{
    return {move(video, 628, 32, 40, 40), show(video)};
}

// A prepare radio: the pad emptied; checked: the dialog's switch (on when the row's run
// starts), Sorteio, the values, Todas; then its visibility changes in order.
inline PresetSetUp prepare(PresetValue f, PresetValue p, PresetValue g, PresetValue d, Stages shows)
{
    PresetSetUp s;
    s.shape = PresetSetUp::Shape::Stages;
    s.armsUnattended = true;
    s.stages = Stages{clearPad(), sorteio(), fpgd(f, p, g, d), todas()} + shows;
    return s;
}

// A macro whose guard is silent and that starts without ClearPad; the busy picture comes
// between its seed and its repetitions.
inline PresetRow macro(const char *radio, const char *caption, PresetPosition at, PresetSetUp setUp,
                       const char *button, const char *buttonCaption, const char *hint, Busy busy, Stages seed,
                       Stages repetition, Stages after)
{
    PresetRow r{radio,  caption, at,   std::move(setUp), button,          buttonCaption,         hint,
                false,  nullptr, busy, true,             std::move(seed), std::move(repetition), std::move(after),
                nullptr};
    return r;
}

// Anchor B: the reset, the configuration shown, D 1, then the controls it hides.
inline Stages anchorB(std::initializer_list<const char *> hidden)
{
    Stages out = Stages{press("ResetCombiner")} + configuration(true) + Stages{d1()};
    for (const char *n : hidden)
        out.push_back(hide(n));
    return out;
}

// The page built on the window; its anchor runs `anchor` (kept for the window's life).
inline void addPage(TFTrevanorcomposto_msena *w, const PresetPage &page, Stages anchor)
{
    auto stages = std::make_shared<Stages>(std::move(anchor));
    const PresetPage *self = &page;
    if (!w->names().has(utf8(page.reset)))
        w->names().addOperation(utf8(page.reset), [w, self, stages] { w->RunPresetStages(*self, *stages); });
    w->addPresetPage(page);
}

// A control at its place; a width or height of 0 keeps what it has; never narrower than
// its caption needs.
inline QWidget *place(TFTrevanorcomposto_msena *w, const char *name, int left, int top, int width = 0,
                      int height = 0)
{
    QWidget *c = w->names().widget(utf8(name));
    if (auto *l = qobject_cast<QLabel *>(c))
        l->adjustSize();
    int wide = width > 0 ? width : c->width();
    if (width > 0 && !qobject_cast<Controls::SpinEdit *>(c))
        wide = qMax(wide, c->sizeHint().width());
    c->setGeometry(left, top, wide, height > 0 ? height : c->height());
    return c;
}

// A run button at its place, shown unless the table hides it, bound as a run button.
inline void placeButton(TFTrevanorcomposto_msena *w, const char *name, int left, int top, int width, int height,
                        bool shown = true)
{
    QWidget *b = place(w, name, left, top, width, height);
    b->setVisible(shown);
    bindRunButton(w, name);
}

// A run button of its own for a row whose radio belongs to another row: not built by the
// page, placed here, run by the window's runner.
inline void addExtraButton(TFTrevanorcomposto_msena *w, const PresetPage &extra, const PresetRow &row, QWidget *parent)
{
    auto *b = new Controls::SpeedButton(utf8(row.buttonCaption), parent);
    b->setObjectName(utf8(row.button));
    if (row.buttonHint && *row.buttonHint)
        b->setToolTip(utf8(row.buttonHint));
    const PresetPage *page = &extra;
    const PresetRow *self = &row;
    b->onClick = [w, page, self] { w->RunPreset(*page, *self); };
}

// The name of the operation that draws `button` flat and the rest of its tab's set raised.
inline const char *flatOperation(const char *button)
{
    static std::map<std::string, std::string> names;
    auto [it, added] = names.try_emplace(button, std::string("Flat") + button);
    return it->second.c_str();
}

// One "Flat b" operation per button of a highlight set; a name not on the window is skipped
// (the lint reports it).
inline void addFlatOperations(TFTrevanorcomposto_msena *w, std::vector<const char *> set)
{
    for (const char *b : set) {
        if (w->names().has(utf8(flatOperation(b))))
            continue;
        w->names().addOperation(utf8(flatOperation(b)), [w, b, set] {
            for (const char *other : set)
                if (w->names().has(utf8(other)))
                    if (auto *t = qobject_cast<QToolButton *>(w->names().widget(utf8(other))))
                        t->setAutoRaise(qstrcmp(other, b) == 0);
        });
    }
}

} // namespace MegaSenaPresets::Kit
