#pragma once

class Tfrm_diasorteios;
class Tfrm_link;
class Tfrm_tutoriais;

// The openers of the information windows, for the main window's menu items and
// toolbar buttons.
namespace InfoWindows {

// "Dia de sorteio": opens the draw-days window, or fronts the live one.
Tfrm_diasorteios *openDrawDays();
// "Tutoriais e Dicas": opens or fronts the tutorials window, placed at screen 8, 88.
Tfrm_tutoriais *openTutorials();
// The toolbars' link buttons: opens or fronts the download-links window.
Tfrm_link *openLinks();
// "Faça Downloads Para Testar": opens the main connection, then the download-links
// window only when the machine is online; otherwise tells the player and opens nothing.
Tfrm_link *openLinksFromMenu();

} // namespace InfoWindows
