/*
 * Stamps out window classes from one macro; they add nothing to PlayslipWindow but the id handed
 * to its constructor, so any difference in behaviour has to come from that id.
 */
#pragma once
#include "PlayslipWindow.h"

// The seven print setup windows, by the names the program opens them with.
#define PALVEXO_PLAYSLIP_WINDOW(Class, Id)                                                                      \
    class Class : public PlayslipWindow {                                                                      \
        Q_OBJECT                                                                                               \
    public:                                                                                                    \
        explicit Class(QWidget *owner) : PlayslipWindow(PlayslipWindowId::Id, owner) {}                      \
    };

// The class name does not settle the game: Tfrm_Preview2_quina opens Quina, while
// Tfrm_Preview_quina opens SaoJoao. Keep the pairs as they are when adding or sorting entries.
PALVEXO_PLAYSLIP_WINDOW(Tfrm_Preview_2, Lotofacil)
PALVEXO_PLAYSLIP_WINDOW(Tfrm_Preview_independencia, Independencia)
PALVEXO_PLAYSLIP_WINDOW(Tfrm_Preview2_quina, Quina)
PALVEXO_PLAYSLIP_WINDOW(Tfrm_Preview_quina, SaoJoao)
PALVEXO_PLAYSLIP_WINDOW(Tfrm_Preview_msena, MegaSena)
PALVEXO_PLAYSLIP_WINDOW(Tfrm_Preview_dplsena, DuplaSena)
PALVEXO_PLAYSLIP_WINDOW(Tfrm_Preview_lotomania, Lotomania)

#undef PALVEXO_PLAYSLIP_WINDOW
