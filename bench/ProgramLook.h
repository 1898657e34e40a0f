// The look a program puts on before its first window: the delivered style, font and icon
// theme, and for Palvexo its skin (the delivered default.skn, with the state rules). A
// window benchmark without it builds and paints plain Fusion in the platform's font,
// which is not what a player's windows cost.
#pragma once
#include "DeliveredLook.h"
#include <QFile>
#include <cstdio>

namespace ProgramLook {

enum class Program { Palvexo, Rezezizovera };

inline void put(Program program)
{
    Look::applyDeliveredLook();
    if (program == Program::Rezezizovera)
        return;
    QFile file(QStringLiteral(PALVEXO_BENCH_SKIN));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the delivered skin %s could not be read: windows without it\n", PALVEXO_BENCH_SKIN);
        return;
    }
    Look::applySkin(Look::parseSkin(QString::fromUtf8(file.read(Look::MaxSkinBytes))), Look::stateStyleSheet());
}

} // namespace ProgramLook
