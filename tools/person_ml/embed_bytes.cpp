// Writes a C++ source that defines a file's bytes as constant data:
//   embed_bytes <input> <output> <namespace> <symbol>
// defines `const unsigned char <symbol>[]` and `const std::size_t
// <symbol>Size` in <namespace>. A missing input gives an empty array. The
// bytes are written as one string literal of octal escapes, which the
// compiler reads far faster than a list of numbers.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: embed_bytes <input> <output> <namespace> <symbol>\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<unsigned char> bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::string out;
  out.reserve(bytes.size() * 4 + bytes.size() / 16 + 512);
  out += "// Generated at build time from ";
  out += argv[1];
  out += "; do not edit.\n#include <cstddef>\nnamespace ";
  out += argv[3];
  out += " {\nextern const unsigned char ";
  out += argv[4];
  out += "[];\nextern const std::size_t ";
  out += argv[4];
  out += "Size;\nalignas(8) const unsigned char ";
  out += argv[4];
  out += "[] =\n";
  static const char digits[] = "01234567";
  for (std::size_t i = 0; i < bytes.size(); i += 64) {
    out += "\"";
    for (std::size_t k = i; k < bytes.size() && k < i + 64; ++k) {
      unsigned b = bytes[k];
      out += '\\';
      out += digits[(b >> 6) & 7];
      out += digits[(b >> 3) & 7];
      out += digits[b & 7];
    }
    out += "\"\n";
  }
  if (bytes.empty()) out += "\"\"";
  out += ";\nconst std::size_t ";
  out += argv[4];
  out += "Size = " + std::to_string(bytes.size()) + ";\n}\n";
  std::ofstream f(argv[2], std::ios::binary | std::ios::trunc);
  f << out;
  return f ? 0 : 1;
}
