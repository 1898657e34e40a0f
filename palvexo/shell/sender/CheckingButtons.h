#pragma once

// The main window's five checking buttons. Each shows its game's bars, reopens the
// game's draws, closes and reopens the main connection (so the checking program
// sees every contest stored so far) and asks the checking program to open that
// game's workbench, without bets.
void spb_conferenciaClick();            // Lotofácil
void spb_conferencia_quinaClick();      // Quina
void spb_conferencia_mClick();          // Mega-Sena
void spb_conferencia_dplsenaClick();    // Dupla Sena
void spb_conferencia_lotomaniaClick();  // Lotomania
