#pragma once

class QTabWidget;
class QWidget;

// Page controls whose pages may have their tab hidden. A hidden tab hides the way to its
// page, not the page itself: code may still display the page.
namespace Controls {

// Displays the page; with its tab hidden the page shows while no shown tab is selected.
void setActivePage(QTabWidget *tabs, QWidget *page);

// Selects the page's tab; nothing changes while that tab is hidden (or the page is not one
// of the control's).
void showPage(QTabWidget *tabs, QWidget *page);

// A tab control lays itself out, and repaints itself and every page whole, each time a
// control inside asks for other room (a count in a label, a spin box's range), though
// its tabs and page stay where they are. After this call it does so only when its tabs
// ask for other room or its size changed; the rest still reaches the window's layout.
void repaintPagesOnlyWhenMoved(QTabWidget *tabs);

// The width a tab control needs for every tab to show whole, side by side.
int widthForEveryTab(QTabWidget *tabs);

// Keeps the control at least that wide, also after a change of style or font: left to
// itself a control with scroll arrows asks a layout for room for 200 pixels of tabs, and
// the tabs past them hide behind the arrows.
void keepEveryTabInSight(QTabWidget *tabs);

} // namespace Controls
