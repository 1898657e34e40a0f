#pragma once
#include <memory>

class TFRezezizovera;
class TDM_Rezezizovera;

// The checking program's start-up: main window first, then its connection module.
class RezezizoveraProgram {
public:
    RezezizoveraProgram();
    ~RezezizoveraProgram();
    void start();
    TFRezezizovera *mainWindow() const { return m_main.get(); }
    TDM_Rezezizovera *connection() const { return m_dm.get(); }

private:
    std::unique_ptr<TFRezezizovera> m_main;
    std::unique_ptr<TDM_Rezezizovera> m_dm;
};
