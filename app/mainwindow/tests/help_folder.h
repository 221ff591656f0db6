// A help folder of the tests' own: the contents and page 3 in both languages,
// every page holding the word the search looks for.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

class DossierAideEssai {
 public:
  DossierAideEssai() {
    for (const char* language : {"fr", "en"}) {
      QDir().mkpath(dir_.path() + "/aide/" + language);
      Ecrit(std::string("aide/") + language + "/index.html", std::string("Sommaire ") + language);
      Ecrit(std::string("aide/") + language + "/3.html", std::string("Page trois ") + language);
    }
  }
  // The help folder, as FichierAide names it.
  std::string Dossier() const { return (dir_.path() + "/aide").toStdString(); }
  std::string Page(const std::string& language, const std::string& name) const {
    return Dossier() + "/" + language + "/" + name;
  }
  void Ecrit(const std::string& name, const std::string& title) const {
    QFile f(dir_.path() + "/" + QString::fromStdString(name));
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(("<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body>" + title +
             " TEST <a href=\"index.html\">index</a></body></html>")
                .c_str());
  }

 private:
  QTemporaryDir dir_;
};
