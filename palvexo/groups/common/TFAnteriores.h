#pragma once
#include "Controls.h"
#include "PreviousDraws.h"

#include <QDialog>
#include <QHash>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;

// "Apuração de dezenas não Sorteadas": the previous-draw picker. One instance lives
// from start-up to exit (FAnteriores), hidden between calls:
//
//   for (n in 1..N) free n;
//   if (FAnteriores->ChooseFromPreviousDraws("Lotofacil"))
//       for (n in 1..N) if (FAnteriores->IsNumberMarked(n)) pool n;
//
// The rules themselves are Groups::PreviousDraws; this dialog reads the draws through
// the main data module's scratch query and shows the outcome.
class TFAnteriores : public QDialog {
    Q_OBJECT
public:
    explicit TFAnteriores(QWidget *parent = nullptr);
    ~TFAnteriores() override;

    // True only when closed with OK. An unknown game name reads nothing and shows
    // nothing (false).
    bool ChooseFromPreviousDraws(const QString &gameName);
    // Its steps before the dialog shows: emptied, captioned, the game looked up and
    // the contest lists filled. False for an unknown game.
    bool PrepareFor(const QString &gameName);
    // Number n (1..NumberRange; Lotomania's "00" is 100) marked by the last rule.
    bool IsNumberMarked(int n) const;

    const std::optional<Groups::PreviousDrawGame> &game() const { return m_game; }
    const std::vector<bool> &Marks() const { return m_marks; }

    // The rows of the contests first..last, read through TDM's scratch query.
    // Throws Db::Error.
    QList<Groups::DrawRow> readRows(int first, int last) const;

    // Handlers.
    void btnApurarAnterioresClick();
    void btnApurarRestantesClick();
    void btnApurarRepetidasClick();
    void btnNaoRepetidasClick();
    void ListMarkedNumbers();

    // The hover text of one of the six buttons (by object name); empty for others.
    static QString hoverText(const QString &buttonName);

    QLabel *Label1;
    QComboBox *cboxInicial;
    QComboBox *cboxFinal;
    Controls::CheckBox *ajuda;
    Controls::SpeedButton *btnApurarAnteriores;
    Controls::SpeedButton *btnApurarRestantes;
    Controls::SpeedButton *btnApurarRepetidas;
    Controls::SpeedButton *btnNaoRepetidas;
    QListWidget *ListBox1;
    Controls::Button *btnOK;
    Controls::Button *btnCancel;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The selected first and last contests; nothing when a list is empty.
    bool range(int &first, int &last) const;
    // Runs one rule; a database error shows the error box and keeps the list.
    void apply(const std::function<std::vector<bool>(int first, int last)> &rule);

    std::optional<Groups::PreviousDrawGame> m_game;
    std::vector<bool> m_marks;
};

extern TFAnteriores *FAnteriores;
