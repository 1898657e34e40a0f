#pragma once
#include <QObject>
#include <memory>

class TDM;
class TFrm_texto;
class TMainDataMod;

// Palvexo's start-up: creates its data modules and main window in their order and
// owns them until the program ends.
class PalvexoProgram {
public:
    PalvexoProgram();
    ~PalvexoProgram();

    // False when the program must end before it is used (the database check failed).
    bool start();
    TFrm_texto *mainWindow() const { return m_main.get(); }
    TDM *dataModule() const { return m_dm.get(); }

private:
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TFrm_texto> m_main;
    std::unique_ptr<TMainDataMod> m_check;
};
