// Every slot, timer and queued call the programs hand to Qt runs at the boundary: a failure
// is told in the error box there and never unwinds Qt's frames. This check reads the sources
// of palvexo/ and rezezizovera/ and names, by file and line, each connect, singleShot,
// callOnTimeout and invokeMethod whose callable is ours and not wrapped in guarded(...).
// A member of Qt's own classes (&QWidget::close, &QObject::deleteLater, ...) needs no wrap.
//
//   slot_boundary_check <tree> <allow-list>   check a source tree
//   slot_boundary_check --plant <work folder>  check a small planted tree with known faults;
//                                              it must name exactly those
//
// An allow-list line reads "<file>: <start of the callable> | <why it needs no wrap>". An entry
// without a reason, or that matches nothing any more, is a fault too.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool isIdent(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string readFile(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text with comments and the insides of string and character literals blanked (quotes and
// line breaks kept), so that what is left is code at the same offsets.
std::string codeOnly(const std::string &s)
{
    std::string out = s;
    const size_t n = s.size();
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n')
                out[k] = ' ';
    };
    size_t i = 0;
    while (i < n) {
        const char c = s[i];
        if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            size_t e = s.find('\n', i);
            e = e == std::string::npos ? n : e;
            blank(i, e);
            i = e;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            size_t e = s.find("*/", i + 2);
            e = e == std::string::npos ? n : e + 2;
            blank(i, e);
            i = e;
        } else if (c == '"' && i > 0 && s[i - 1] == 'R') {
            const size_t open = s.find('(', i);
            if (open == std::string::npos)
                return out;
            const std::string close = ")" + s.substr(i + 1, open - i - 1) + "\"";
            size_t e = s.find(close, open);
            e = e == std::string::npos ? n : e + close.size();
            blank(i + 1, e - 1);
            i = e;
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))))) {
            size_t e = i + 1;
            while (e < n && s[e] != c && s[e] != '\n')
                e += s[e] == '\\' ? 2 : 1;
            e = std::min(e, n);
            blank(i + 1, e);
            i = e + 1;
        } else {
            ++i;
        }
    }
    return out;
}

std::string collapse(const std::string &s)
{
    std::string out;
    bool space = false;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            space = !out.empty();
        } else {
            if (space)
                out += ' ';
            out += c;
            space = false;
        }
    }
    return out;
}

struct Span {
    size_t from;
    size_t to;
};

// The arguments of the call whose '(' is at open, split at its top-level commas; false when
// the call does not close. Only the count and the callable (first or last) are read, so a
// comma between a template's angle brackets does no harm.
bool callArguments(const std::string &code, size_t open, std::vector<Span> &args)
{
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) {
                args.push_back({start, i});
                return true;
            }
        } else if (c == ',' && depth == 1) {
            args.push_back({start, i});
            start = i + 1;
        }
    }
    return false;
}

bool startsWith(const std::string &s, std::string_view p)
{
    return s.compare(0, p.size(), p) == 0;
}

// A member of one of Qt's classes: &QClass::member.
bool isQtMember(const std::string &s)
{
    if (!startsWith(s, "&Q") || s.size() < 3 || !std::isupper(static_cast<unsigned char>(s[2])))
        return false;
    const size_t sep = s.find("::");
    if (sep == std::string::npos)
        return false;
    return std::all_of(s.begin() + 1, s.end(), [](char c) { return isIdent(c) || c == ':'; });
}

bool atBoundary(const std::string &callable)
{
    return startsWith(callable, "guarded(") || startsWith(callable, "::guarded(") || isQtMember(callable);
}

struct Finding {
    std::string file;
    int line;
    std::string call;
    std::string callable;   // as written, spaces collapsed
};

// The word before position at (spaces skipped), and the character before it.
std::string wordBefore(const std::string &code, size_t at, size_t &from)
{
    size_t e = at;
    while (e > 0 && std::isspace(static_cast<unsigned char>(code[e - 1])))
        --e;
    size_t b = e;
    while (b > 0 && isIdent(code[b - 1]))
        --b;
    from = b;
    return code.substr(b, e - b);
}

// Whether the name at [b, e) is a call of Qt's (not a declaration, nor another library's
// function of that name such as ::connect or Db::connect).
bool isQtCall(const std::string &code, size_t b)
{
    size_t p = b;
    while (p > 0 && std::isspace(static_cast<unsigned char>(code[p - 1])))
        --p;
    if (p >= 2 && code[p - 1] == ':' && code[p - 2] == ':') {
        size_t q;
        const std::string qualifier = wordBefore(code, p - 2, q);
        return qualifier.size() > 1 && qualifier[0] == 'Q' && std::isupper(static_cast<unsigned char>(qualifier[1]));
    }
    if (p > 0 && isIdent(code[p - 1])) {
        size_t q;
        const std::string word = wordBefore(code, p, q);
        return word == "return" || word == "else" || word == "co_return";
    }
    return true;
}

void scanFile(const fs::path &root, const fs::path &file, std::vector<Finding> &out, int &calls)
{
    const std::string text = readFile(file);
    const std::string code = codeOnly(text);
    const std::string rel = fs::relative(file, root).generic_string();
    size_t i = 0;
    while (i < code.size()) {
        if (!isIdent(code[i]) || (i > 0 && isIdent(code[i - 1]))) {
            ++i;
            continue;
        }
        size_t e = i;
        while (e < code.size() && isIdent(code[e]))
            ++e;
        const std::string name = code.substr(i, e - i);
        const size_t b = i;
        i = e;
        if (name != "connect" && name != "singleShot" && name != "callOnTimeout" && name != "invokeMethod")
            continue;
        size_t open = e;
        while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open])))
            ++open;
        if (open >= code.size() || code[open] != '(' || !isQtCall(code, b))
            continue;
        std::vector<Span> spans;
        if (!callArguments(code, open, spans))
            continue;
        std::vector<std::string> args;
        for (const Span &a : spans)
            args.push_back(collapse(code.substr(a.from, a.to - a.from)));
        // The connection type or timer kind is not the callable.
        while (!args.empty() && startsWith(args.back(), "Qt::")) {
            args.pop_back();
            spans.pop_back();
        }
        size_t at;
        if (name == "connect" && args.size() >= 3) {
            at = args.size() - 1;
            if (startsWith(args[at], "SIGNAL("))   // one signal forwarded to another
                continue;
        } else if ((name == "singleShot" && args.size() >= 2) || (name == "callOnTimeout" && !args.empty())) {
            at = args.size() - 1;
        } else if (name == "invokeMethod" && args.size() >= 2) {
            // A functor, or a method called by its name: that one runs whatever the other
            // window does, unwrapped, so each needs an allow-list entry that says why.
            at = 1;
        } else {
            continue;
        }
        ++calls;
        if (atBoundary(args[at]))
            continue;
        const int line = 1 + int(std::count(code.begin(), code.begin() + std::ptrdiff_t(b), '\n'));
        out.push_back({rel, line, name, collapse(text.substr(spans[at].from, spans[at].to - spans[at].from))});
    }
}

struct Allowed {
    std::string file;
    std::string start;
    std::string reason;
    int line;
    bool used = false;
};

// Checks the tree; returns the faults, each "file:line: text".
std::vector<std::string> check(const fs::path &root, const fs::path &allowList, int &calls)
{
    std::vector<std::string> faults;
    std::vector<Allowed> allowed;
    {
        std::ifstream in(allowList);
        if (!in)
            faults.push_back(allowList.generic_string() + ": the allow-list cannot be read");
        std::string l;
        int n = 0;
        while (std::getline(in, l)) {
            ++n;
            const std::string t = collapse(l);
            if (t.empty() || t[0] == '#')
                continue;
            const size_t colon = t.find(": ");
            const size_t bar = t.rfind(" |");
            const std::string where = allowList.filename().generic_string() + ":" + std::to_string(n);
            if (colon == std::string::npos || bar == std::string::npos || bar < colon) {
                faults.push_back(where + ": an entry reads \"<file>: <start of the callable> | <why>\"");
                continue;
            }
            Allowed a{t.substr(0, colon), collapse(t.substr(colon + 2, bar - colon - 2)), collapse(t.substr(bar + 2)), n};
            if (a.reason.empty() || a.start.empty())
                faults.push_back(where + ": an entry needs the callable and a reason");
            else
                allowed.push_back(a);
        }
    }

    std::vector<Finding> found;
    std::vector<fs::path> files;
    for (const char *top : {"palvexo", "rezezizovera"}) {
        if (!fs::is_directory(root / top))
            continue;
        for (const auto &entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".hpp"))
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path &f : files)
        scanFile(root, f, found, calls);
    for (const Finding &f : found) {
        auto a = std::find_if(allowed.begin(), allowed.end(), [&](const Allowed &x) {
            return x.file == f.file && startsWith(f.callable, x.start);
        });
        if (a != allowed.end()) {
            a->used = true;
            continue;
        }
        std::string shown = f.callable.size() > 70 ? f.callable.substr(0, 67) + "..." : f.callable;
        faults.push_back(f.file + ":" + std::to_string(f.line) + ": " + f.call + " hands Qt " + shown +
                         ", not at the boundary (guarded)");
    }
    for (const Allowed &a : allowed)
        if (!a.used)
            faults.push_back(allowList.filename().generic_string() + ":" + std::to_string(a.line) + ": " + a.file +
                             ": " + a.start + " is allowed but matches no call");
    std::sort(faults.begin(), faults.end());
    return faults;
}

void write(const fs::path &p, const std::string &text)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A small tree: each fault the check must name, and each form it must let pass.
fs::path plantTree(const fs::path &work)
{
    const fs::path root = work / "planted";
    fs::remove_all(root);
    write(root / "palvexo/w/Window.cpp",
          "#include \"Window.h\"\n"
          "// connect(a, &A::s, this, [this] { commented(); });\n"
          "Window::Window()\n"
          "{\n"
          "    connect(box, &QComboBox::activated, this, guarded([this] { boxChange(); }));\n"
          "    connect(box, &QComboBox::activated, this,\n"
          "            [this](int i) {\n"
          "                boxChange(i, \"connect(x, y, z, w)\");\n"
          "            });\n"                                                           // 6: lambda
          "    QObject::connect(nav, &RowSet::afterScroll, this, &Window::paint);\n"  // 10: our member
          "    connect(ok, &QPushButton::clicked, this, &QDialog::accept);\n"
          "    connect(bar, &QScrollBar::valueChanged, other, &QScrollBar::setValue, Qt::QueuedConnection);\n"
          "    connect(spin, qOverload<int, bool>(&Spin::changed), this, ::guarded(this, &Window::spun));\n"
          "    connect(spin, qOverload<int, bool>(&Spin::changed), this, [this] { spun(); }, Qt::UniqueConnection);\n" // 14
          "    QTimer::singleShot(0, this, guarded([this] { later(); }));\n"
          "    QTimer::singleShot(0, Qt::PreciseTimer, this, [this] { later(); });\n" // 16
          "    QMetaObject::invokeMethod(this, guarded([this] { later(); }), Qt::QueuedConnection);\n"
          "    QMetaObject::invokeMethod(this, [this] { later(); }, Qt::QueuedConnection);\n" // 18
          "    QMetaObject::invokeMethod(this, \"later\", Qt::QueuedConnection);\n"          // 19: by name
          "    QMetaObject::invokeMethod(w, \"setUp\", Q_ARG(int, 1));\n"                   // allowed below
          "    timer->callOnTimeout(this, &Window::tick);\n"                               // 21
          "    connect(a, SIGNAL(clicked()), this, SIGNAL(pressed()));\n"
          "    connect(a, SIGNAL(clicked()), this, SLOT(onClick()));\n"                     // 23
          "    Db::connect(name, file, options);\n"
          "    const int r = ::connect(fd, addr, len);\n"
          "}\n"
          "bool connect(const QString &name);\n");
    write(root / "rezezizovera/Main.cpp",
          "void Main::started()\n"
          "{\n"
          "    QTimer::singleShot(0, this, [this] {\n"            // 3
          "        receive();\n"
          "    });\n"
          "    m_links << connect(model, &QAbstractItemModel::modelReset, this, &Main::reset);\n" // 6
          "}\n");
    // Outside the two programs: not this check's.
    write(root / "platform/p/Low.cpp", "void f() { connect(a, &A::s, this, [] { g(); }); }\n");
    write(root / "allowed.txt",
          "# file: start of the callable | reason\n"
          "palvexo/w/Window.cpp: \"setUp\" | planted: a call the window's own handler carries back\n"
          "palvexo/w/Window.cpp: [this] { gone(); } | planted: matches nothing any more\n"
          "rezezizovera/Main.cpp: &Main::reset |\n");
    return root;
}

int report(const std::vector<std::string> &faults, int calls, const char *what)
{
    if (faults.empty()) {
        std::cout << calls << " callables handed to Qt checked: " << what << "\n";
        return 0;
    }
    std::cout << faults.size() << " place(s) where Qt is handed a callable of ours outside the boundary:\n";
    for (const std::string &f : faults)
        std::cout << "  " << f << "\n";
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--plant") {
        const fs::path root = plantTree(argv[2]);
        int calls = 0;
        const std::vector<std::string> found = check(root, root / "allowed.txt", calls);
        std::vector<std::string> expected = {
            "allowed.txt:3: palvexo/w/Window.cpp: [this] { gone(); } is allowed but matches no call",
            "allowed.txt:4: an entry needs the callable and a reason",
            "palvexo/w/Window.cpp:10: connect hands Qt &Window::paint, not at the boundary (guarded)",
            "palvexo/w/Window.cpp:14: connect hands Qt [this] { spun(); }, not at the boundary (guarded)",
            "palvexo/w/Window.cpp:16: singleShot hands Qt [this] { later(); }, not at the boundary (guarded)",
            "palvexo/w/Window.cpp:18: invokeMethod hands Qt [this] { later(); }, not at the boundary (guarded)",
            "palvexo/w/Window.cpp:19: invokeMethod hands Qt \"later\", not at the boundary (guarded)",
            "palvexo/w/Window.cpp:21: callOnTimeout hands Qt &Window::tick, not at the boundary (guarded)",
            "palvexo/w/Window.cpp:23: connect hands Qt SLOT(onClick()), not at the boundary (guarded)",
            "palvexo/w/Window.cpp:6: connect hands Qt [this](int i) { boxChange(i, \"connect(x, y, z, w)\"); }, not at "
            "the boundary (guarded)",
            "rezezizovera/Main.cpp:3: singleShot hands Qt [this] { receive(); }, not at the boundary (guarded)",
            "rezezizovera/Main.cpp:6: connect hands Qt &Main::reset, not at the boundary (guarded)",
        };
        std::sort(expected.begin(), expected.end());
        if (found != expected) {
            std::cout << "On the planted tree the check found:\n";
            for (const std::string &f : found)
                std::cout << "  " << f << "\n";
            std::cout << "It should have found:\n";
            for (const std::string &f : expected)
                std::cout << "  " << f << "\n";
            return 1;
        }
        std::cout << "All " << found.size() << " planted faults named, nothing else.\n";
        return 0;
    }
    if (argc != 3) {
        std::cerr << "usage: slot_boundary_check <tree> <allow-list> | --plant <work folder>\n";
        return 2;
    }
    int calls = 0;
    const std::vector<std::string> faults = check(argv[1], argv[2], calls);
    return report(faults, calls, "all at the boundary");
}
