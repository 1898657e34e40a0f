#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <stdexcept>

// What the results and winners viewers compute, without widgets: the lines of the
// range lists, how the list buttons step, the tokens a line lights, the texts of the
// labels and the colours of the cards.
namespace ViewerLogic {

// A box or an answer that should hold a whole number does not. The text is the
// conversion message the player knows from every other window.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString &text);
};

// The whole number of a text; blanks around it are allowed. Throws ConversionError.
int wholeNumber(const QString &text);

// One contest as a range-list line: every number two digits ("00" for 0), one blank
// between them, then `trailing` blanks.
QString betLine(const QList<int> &numbers, int trailing);
// The same from database values (a null value reads as 0).
QString betLine(const QVariantList &values, int trailing);

// The pieces of a line that light cells: the text before each blank. Trailing blanks
// give empty pieces, which match no cell; text after the last blank is not a piece.
QStringList lineTokens(const QString &line);

// The list buttons' Tag: 0 first, 1 prior, 2 next, 3 last.
enum StepTag { StepFirst = 0, StepPrior = 1, StepNext = 2, StepLast = 3 };

// The line a plain step selects (count > 0; current -1 when none is selected).
int stepRangeList(int tag, int count, int current);
// The step of the lists that show two lines at once; nullopt when the step does
// nothing at all (no new selection and no relighting).
std::optional<int> stepRangeListPair(int tag, int count, int current);

// "Existem   3  Concursos acima de  2  Ganhadores  " and its equality wording.
QString winnersFilterText(int found, const QString &x, bool equal);
// "Atualizado até o Concurso 123. Sorteado em: 04/01/2024"
QString updatedUntilText(const QString &contest, const QString &date);
QString cardLabelText(int index);            // "Cartão " + (index + 1)
QString selectedItemText(const QString &line);

// "RRGGBB" read as red, green and blue parts.
QColor HexToColor(const QString &hex);

// The colours of the cards.
QColor red();
QColor yellow();
QColor lime();
// The colour of inactive captions of the desktop the programs were made for.
QColor inactiveCaption();

// How a field of the draw tables reads in the windows: whole numbers plain, dates
// dd/mm/yyyy (with the time when it is not midnight), money "R$ 1.234,56".
QString fieldText(const QVariant &value);
// The same for a field of a table that keeps Lotomania's 00 (the number 100) as a ball of
// 0: that ball reads "00", the number it is.
QString fieldText(const QString &field, const QVariant &value, bool hundredStoredAsZero);

// The heading a grid gives a field of the draw tables, in the words the windows use for
// that value elsewhere ("Concurso", "Bola 1", "Ganhadores da Sena", "Rateio Sena"); never
// the field's own name. twoDraws: the Dupla Sena table, whose BOLA1k and BOLA2k are ball
// k of the first and second draw.
QString fieldHeading(const QString &field, bool twoDraws = false);

// The numbers each of the Lotofácil card-block boxes cb_posicao_1..6 hides.
QList<int> lotofacilBlockNumbers(int box);

} // namespace ViewerLogic
