#pragma once
#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QWidget>

// A card view of the bet windows: one read-only cell per number of a game, whose text
// is the number in two digits ("00" for 100), laid out row by row. A bet is shown by
// colouring the cells of its numbers; clear() gives every cell the window colour and a
// black font. Cells are named prefix + number + suffix ("Edit7", "Edit7A") and carry
// the card's tag, so windows that keep two cards (the selected bet and the next one)
// tell them apart as their design does.
class NumberCard : public QWidget {
    Q_OBJECT
public:
    struct Options {
        int first = 1;
        int last = 25;                 // at most 100 (written "00")
        int columns = 5;
        QString namePrefix = QStringLiteral("Edit");
        QString nameSuffix;            // "A" for the second card of a window
        QString hundredName;           // objectName of 100's cell; empty: prefix + "100" + suffix
        int tag = 0;
        QSize cellSize = QSize(26, 22);
        int spacing = 1;
    };

    explicit NumberCard(const Options &options, QWidget *parent = nullptr);

    int tag() const { return m_options.tag; }
    int first() const { return m_options.first; }
    int last() const { return m_options.last; }

    // The cell of a number (0 is taken as 100); nullptr outside the card.
    QLineEdit *cell(int number) const;
    // The first cell whose text equals the text ("07", "00"); nullptr when none.
    QLineEdit *cellWithText(const QString &text) const;
    const QList<QLineEdit *> &cells() const { return m_cells; }

    // Every cell back to the window colour with a black font.
    void clear();
    void paint(int number, const QColor &background);
    // Colours every cell whose text equals the text; false when no cell has it.
    bool paintText(const QString &text, const QColor &background);
    QColor background(int number) const;
    bool isPainted(int number) const;   // coloured otherwise than by clear()
    QList<int> paintedNumbers() const;

private:
    static void setColors(QLineEdit *cell, const QColor &background, const QColor &text);

    Options m_options;
    QList<QLineEdit *> m_cells;   // index = number - first
};
