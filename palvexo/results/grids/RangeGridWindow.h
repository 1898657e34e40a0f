#pragma once
#include "Controls.h"
#include "RangeAnalysis.h"

#include <QAbstractTableModel>
#include <QWidget>

class QComboBox;
class QListWidget;
class QTableView;
class RowSet;

// The cells of an analysis grid for a table view.
class RangeGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void setGrid(RangeAnalysis::Grid grid);
    const RangeAnalysis::Grid &grid() const { return m_grid; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Row 0 (the captions) as the column titles: the caption row stays in sight.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    RangeAnalysis::Grid m_grid;
};

// The contest-range analysis grid of one game: the contest lists cbInicial and cbFinal,
// "Filtrar", the grid sgDetalhe, the hidden list of the range's draws and its send
// button. Everything that differs between the games comes from its RangeGridGame row;
// the five window classes below only pick their row.
class RangeGridWindow : public QWidget {
    Q_OBJECT
public:
    RangeGridWindow(const RangeGridGame &game, QWidget *owner);

    const RangeGridGame &game() const { return *m_game; }

    // How sgDetalheDrawCell paints a cell over the grid's own drawing.
    enum class CellPaint { Plain, Repeated, Total };

    // --- handlers
    void FormCreate();
    void FormShow();
    void FormClose();
    void bFiltrarClick();
    CellPaint sgDetalheDrawCell(int column, int row) const;
    void sgDetalheSelectCell(int column, int row);
    void spb_videosClick();
    void SpeedButton2Click();

    // --- controls
    QComboBox *cbInicial, *cbFinal;
    Controls::Button *bFiltrar;
    QTableView *sgDetalhe;
    QListWidget *ListBox1;                           // not shown
    Controls::SpeedButton *SpeedButton2 = nullptr;   // send
    Controls::SpeedButton *SpeedButton3 = nullptr;   // hidden, no action
    Controls::SpeedButton *spb_videos;
    Controls::RadioButton *rb_primeiro = nullptr, *rb_segundo = nullptr;
    RowSet *query;                                   // ADOQuery2 / IBQuery1

    // Cells[col, row] of the grid, its size and the selected row (-1: none).
    QString cell(int column, int row) const { return m_model->grid().cell(column, row); }
    int rowCount() const { return m_model->grid().rowCount(); }
    int columnCount() const { return m_model->grid().columnCount(); }
    int selectedRow() const { return m_selectedRow; }
    QStringList lines() const;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void buildControls();
    void resetGrid();
    void applyColumnWidths();

    const RangeGridGame *m_game;
    RangeGridModel *m_model;
    int m_selectedRow = -1;
    bool m_shown = false;
};

class Tfrm_resultamostragem : public RangeGridWindow {
    Q_OBJECT
public:
    explicit Tfrm_resultamostragem(QWidget *owner = nullptr);
};

class Tfrm_Qquina : public RangeGridWindow {
    Q_OBJECT
public:
    explicit Tfrm_Qquina(QWidget *owner = nullptr);
};

class Tfrm_MSena : public RangeGridWindow {
    Q_OBJECT
public:
    explicit Tfrm_MSena(QWidget *owner = nullptr);
};

class Tfrm_DSena_amostragem : public RangeGridWindow {
    Q_OBJECT
public:
    explicit Tfrm_DSena_amostragem(QWidget *owner = nullptr);
};

class Tfrm_Lotomania : public RangeGridWindow {
    Q_OBJECT
public:
    explicit Tfrm_Lotomania(QWidget *owner = nullptr);
};
