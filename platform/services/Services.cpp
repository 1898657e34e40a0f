/*
 * Starts programs, opens addresses and plays sounds through objects that can be swapped at run
 * time. Each kind has a slot that holds one object; the accessors return a reference to it, and
 * install() puts another in, which destroys the old one, so such a reference must not be kept
 * across an install. The real player checks a file before the audio engine gets it.
 */
#include "Services.h"
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSoundEffect>
#include <sys/stat.h>

namespace Services {

namespace {

class RealProcessStarter : public ProcessStarter {
public:
    bool start(const QString &absolutePath, const QStringList &arguments) override
    {
        const QFileInfo fi(absolutePath);
        // startDetached() would look a bare name up in the search path, so anything but an
        // absolute path is refused before it.
        if (!fi.isAbsolute() || !fi.isFile() || !fi.isExecutable())
            return false;
        return QProcess::startDetached(fi.absoluteFilePath(), arguments, fi.absolutePath());
    }
};

class RealBrowser : public Browser {
public:
    bool open(const QUrl &url) override { return url.isValid() && QDesktopServices::openUrl(url); }
};

class RealSound : public SoundPlayer {
public:
    void play(const QString &file) override
    {
        // The old sound stops even when the new file only beeps.
        if (m_effect)
            m_effect->stop();
        if (!isPlayableSoundFile(file)) {
            QApplication::beep();
            return;
        }
        if (!m_effect)
            m_effect = std::make_unique<QSoundEffect>();
        m_effect->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
        m_effect->play();
    }

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

std::unique_ptr<ProcessStarter> &starterSlot()
{
    static std::unique_ptr<ProcessStarter> s = std::make_unique<RealProcessStarter>();
    return s;
}
std::unique_ptr<Browser> &browserSlot()
{
    static std::unique_ptr<Browser> s = std::make_unique<RealBrowser>();
    return s;
}
std::unique_ptr<SoundPlayer> &soundSlot()
{
    static std::unique_ptr<SoundPlayer> s;
    if (!s)
        s = std::make_unique<RealSound>();
    return s;
}

} // namespace

bool isPlayableSoundFile(const QString &file)
{
    // A FIFO would hold the engine's loading thread, and with it the program's exit, for
    // ever; a sparse file whose header claims gigabytes would take them in memory.
    struct stat st {};
    // stat() follows links, so what counts is the file at the end. The order matters: st is read
    // only once stat() has filled it. A file of exactly 16777216 bytes still passes.
    return !file.isEmpty() && ::stat(QFile::encodeName(file).constData(), &st) == 0 && S_ISREG(st.st_mode)
        && st.st_size <= MaxSoundBytes;
}

ProcessStarter &processStarter() { return *starterSlot(); }
Browser &browser() { return *browserSlot(); }
SoundPlayer &sound() { return *soundSlot(); }

void install(std::unique_ptr<ProcessStarter> s)
{
    starterSlot() = s ? std::move(s) : std::make_unique<RealProcessStarter>();
}
void install(std::unique_ptr<Browser> b)
{
    browserSlot() = b ? std::move(b) : std::make_unique<RealBrowser>();
}
void install(std::unique_ptr<SoundPlayer> s)
{
    soundSlot() = s ? std::move(s) : std::make_unique<RealSound>();
}

} // namespace Services
