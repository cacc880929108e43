// The person-name model's attribute lists for labelled sentences.
//
//   orvik-person-ml-features            stdin: {"text": ..., "labels": [...]} a line
//                                       stdout: {"text": ..., "x": [[attributes]...], "y": [labels]} a line
//   orvik-person-ml-features --lists    the name lists as one JSON object
//
// "labels" is optional; without it the output has no "y". Lines whose label
// count differs from the character count are refused (exit status 1).
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/utf8.h"
#include "privacy/detectors/person.h"
#include "privacy/detectors/person_ml/person_ml.h"

namespace person = orvik_runtime::privacy::detectors::person;
namespace person_ml = orvik_runtime::privacy::detectors::person_ml;

namespace {

int print_lists() {
  nlohmann::json j;
  j["surnames"] = std::string(person::surname_syllables());
  std::string given;
  for (char32_t c = 0xAC00; c <= 0xD7A3; ++c) {
    std::vector<char32_t> one{c};
    for (const auto& f : person_ml::feature_strings(one, 0))
      if (f == "g0") orvik_runtime::common::append_utf8(given, c);
  }
  j["given"] = given;
  j["compound"] = nlohmann::json::array();
  for (auto w : person::compound_surnames()) j["compound"].push_back(std::string(w));
  j["stop_words"] = nlohmann::json::array();
  for (auto w : person::stop_words()) j["stop_words"].push_back(std::string(w));
  std::cout << j.dump() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--lists") return print_lists();
  std::string line;
  std::size_t number = 0;
  while (std::getline(std::cin, line)) {
    ++number;
    if (line.empty()) continue;
    auto in = nlohmann::json::parse(line);
    const std::string text = in.at("text").get<std::string>();
    if (!orvik_runtime::common::is_valid_utf8(text)) {
      std::cerr << "line " << number << ": text is not UTF-8\n";
      return 1;
    }
    const auto chars = orvik_runtime::common::code_points(text);
    nlohmann::json out;
    out["text"] = text;
    out["x"] = nlohmann::json::array();
    for (const auto& item : person_ml::feature_attributes(chars)) {
      auto attrs = nlohmann::json::array();
      for (const auto& f : item) attrs.push_back(f.text);
      out["x"].push_back(std::move(attrs));
    }
    if (in.contains("labels")) {
      if (in["labels"].size() != chars.size()) {
        std::cerr << "line " << number << ": " << in["labels"].size() << " labels for " << chars.size()
                  << " characters\n";
        return 1;
      }
      out["y"] = in["labels"];
    }
    std::cout << out.dump() << "\n";
  }
  return 0;
}
