#pragma once
// brickmere-save: inspects and edits a data folder. Records go between their stored Base64 form and JSON;
// preferences can be listed, read, written and deleted, or exported and imported as one JSON document.
//
// It never claims what it did not do: values are parsed strictly, "GameData" and "PrevData" only take records of
// their own type, and a store that is locked, corrupt, not ours or refuses a write fails the command. Every
// failure prints one line to stderr and exits 2 for a wrong command line (values on it included) or 1 for bad
// input, a bad record or a store that cannot be used.
#include <iosfwd>
#include <string>
#include <vector>

class SaveTool {
public:
    // Runs one command; out and err take what it prints. Returns the process exit code.
    static int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

private:
    // --- commands (Dispatch reads the command line; Run adds the last line of defence and the clean-up)
    static int Dispatch(std::vector<std::string> args, std::istream& in, std::ostream& out, std::ostream& err);
    static int Decode(std::istream& in, std::ostream& out, std::ostream& err);
    static int Encode(std::istream& in, std::ostream& out, std::ostream& err);
    static int Prefs(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                     std::ostream& err);
    static int Export(const std::string& dataDir, std::ostream& out, std::ostream& err);
    static int Import(std::istream& in, const std::string& dataDir, std::ostream& err);

    // --- the data folder's store: false with a message when it cannot be used; reading never creates one
    static bool OpenDataDir(const std::string& command, const std::string& dir, bool create, std::ostream& err);
};
