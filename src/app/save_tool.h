#pragma once
// brickmere-save: inspects and edits a data folder. Records go between their stored Base64 form and JSON;
// preferences can be listed, read, written and deleted, or exported and imported as one JSON document.
#include <iosfwd>
#include <string>
#include <vector>

class SaveTool {
public:
    // Runs one command; out and err take what it prints. Returns the process exit code.
    static int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

private:
    static int Decode(std::istream& in, std::ostream& out, std::ostream& err);
    static int Encode(std::istream& in, std::ostream& out, std::ostream& err);
    static int Prefs(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static int Export(std::ostream& out);
    static int Import(std::istream& in, std::ostream& err);
    static bool OpenDataDir(const std::string& dir, std::ostream& err);
};
