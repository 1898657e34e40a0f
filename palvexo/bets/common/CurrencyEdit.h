#pragma once
#include <QLineEdit>

// The read-only money field of the bet windows ("Valor Total"): it holds a value and
// shows it as "R$ #,##0.00" in the Brazilian form ("R$ 1.234,50"). A new field holds 0.
class CurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CurrencyEdit(QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    // The display of a value, as the field writes it.
    static QString display(double value);

private:
    double m_value = 0;
};

// A money text with a decimal comma, as the price tables keep them ("2,50", "10510,50",
// "1.234,56"). Returns 0 and sets *ok false when the text is no amount.
double parseMoney(const QString &text, bool *ok = nullptr);
