// Checks that the locale named by LC_ALL was compiled into the build's folder
// (LOCPATH) and writes a decimal comma: the tests that run a second time under
// it rely on that, so a locale that did not take fails them rather than
// letting them pass under "C".
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main() {
  const char* wanted = std::getenv("LC_ALL");
  const char* set = std::setlocale(LC_ALL, "");
  if (wanted == nullptr || set == nullptr || std::strcmp(set, wanted) != 0) {
    std::fprintf(stderr, "locale %s not found under LOCPATH=%s\n", wanted ? wanted : "(none)",
                 std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "(none)");
    return 1;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 0.5);
  if (std::strcmp(text, "0,5") != 0) {
    std::fprintf(stderr, "locale %s writes %s, not a decimal comma\n", wanted, text);
    return 1;
  }
  return 0;
}
