#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

// Small desktop services behind interfaces, so tests can put recorders in their place.
namespace Services {

// Starts a program by its absolute path, without waiting; never a search-path lookup.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual bool start(const QString &absolutePath, const QStringList &arguments = {}) = 0;
};

// Opens an address in the player's browser, without waiting.
class Browser {
public:
    virtual ~Browser() = default;
    virtual bool open(const QUrl &url) = 0;
};

// Plays a sound file asynchronously; a new sound stops the previous one; a missing
// file gives the system beep.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &file) = 0;
};

// The largest sound file played: the programs' sounds are short effects.
inline constexpr qint64 MaxSoundBytes = qint64(16) << 20;
// Whether the real player hands the file to the audio engine, which opens it on a thread
// of its own and reads it whole: only a regular file up to MaxSoundBytes. Anything else
// beeps as a missing file does.
bool isPlayableSoundFile(const QString &file);

ProcessStarter &processStarter();
Browser &browser();
SoundPlayer &sound();
void install(std::unique_ptr<ProcessStarter> s);   // nullptr restores the real one
void install(std::unique_ptr<Browser> b);
void install(std::unique_ptr<SoundPlayer> s);

// Recorders for tests.
class RecordingProcessStarter : public ProcessStarter {
public:
    struct Start { QString path; QStringList arguments; };
    bool start(const QString &absolutePath, const QStringList &arguments = {}) override
    {
        starts.append({absolutePath, arguments});
        return result;
    }
    QList<Start> starts;
    bool result = true;
};

class RecordingBrowser : public Browser {
public:
    bool open(const QUrl &url) override { urls.append(url); return true; }
    QList<QUrl> urls;
};

class RecordingSound : public SoundPlayer {
public:
    void play(const QString &file) override { files.append(file); }
    QStringList files;
};

} // namespace Services
