#pragma once
#include "Controls.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// The number pad of the bet windows: one toggle speed button per number of a game,
// laid out row by row in number order (Lotomania's 100, captioned "00", comes last).
//
// Every button toggles on its own (group index = its number, all may be up), as the
// pads of the bet card generators and the fixed-plus-random makers do. The player's
// click toggles the button first and then runs onClick with the button as sender;
// code that sets the down state runs nothing. Without latching the buttons never stay
// down and only run onClick (the group combiners show a number's state by its colour).
//
//     NumberPad::Options o;
//     o.last = 100;                        // Lotomania: 01..99 and 00
//     o.hundredName = QStringLiteral("SpeedButton0");
//     auto *pad = new NumberPad(o, this);
//     pad->onClick = [this](QObject *b) { SpeedButtonClick(b); };
//     ...
//     const int n = NumberPad::numberOf(sender);   // 1..100
class NumberPad : public QWidget {
    Q_OBJECT
public:
    struct Options {
        int first = 1;
        int last = 25;                 // at most 100 (written "00")
        int columns = 10;              // buttons per row
        QString namePrefix = QStringLiteral("SpeedButton");   // objectName = prefix + number
        QString hundredName;           // objectName of 100's button; empty: prefix + "100"
        QSize buttonSize = QSize(28, 24);
        int spacing = 2;
        bool twoDigitNames = false;    // objectName = prefix + "01".."99", 100 as prefix + "00"
        bool latching = true;          // false: buttons never stay down (the state is the colour)
    };

    explicit NumberPad(const Options &options, QWidget *parent = nullptr);

    // Runs after a click of the player toggled a button (or Click() from code); the
    // sender is the button.
    Controls::Handler onClick;

    // "01".."99"; 100 (and 0) give "00".
    static QString caption(int number);
    // The button's caption read as an integer: "00" gives 0; -1 when it is no number.
    static int captionValue(const QObject *button);
    // The number a button stands for, 1..100 ("00" is 100); -1 when it is no number.
    static int numberOf(const QObject *button);

    int first() const { return m_options.first; }
    int last() const { return m_options.last; }
    QList<int> numbers() const;

    // The button of a number (0 is taken as 100); nullptr when the pad has no such number.
    Controls::SpeedButton *button(int number) const;
    const QList<Controls::SpeedButton *> &buttons() const { return m_buttons; }

    bool isDown(int number) const;
    void setDown(int number, bool down);   // runs no handler
    QList<int> downNumbers() const;        // ascending, 100 last
    int downCount() const;
    void releaseAll();                     // every button up, runs no handler

    // Shown or hidden buttons keep their place in the grid.
    void setNumberShown(int number, bool shown);
    bool isNumberShown(int number) const;
    void showAll();

    // Raised (true) or flat (false) buttons: the "Auto Relevo" look.
    void setRaised(bool raised);
    bool isRaised() const { return m_raised; }

    // The caption colour of one button; resetColors puts every button back to black.
    void setNumberColor(int number, const QColor &color);
    QColor numberColor(int number) const;
    void resetColors(const QColor &color = Qt::black);

private:
    Options m_options;
    QList<Controls::SpeedButton *> m_buttons;   // index = number - first
    bool m_raised = false;
};
