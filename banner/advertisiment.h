#pragma once
// The one advertisement of a run: asked of the advertising server once, its picture fetched
// and shown below the progress bar, its link opened on a tap.
//
// Everything is best-effort: every failure leaves the record (or part of it) empty, which shows
// as less banner or none, and nothing is ever reported to the user. The object is built and
// used on the banner thread; once it is published in AppState the UI thread reads only `link`,
// which never changes after construction.
#include <cstdint>
#include <string>

#include "window/types.h"

class Advertisiment {
 public:
  // Runs the whole request and reply on the calling thread and returns in every case; the
  // record then holds what the reply gave, or nothing.
  explicit Advertisiment(const win::Hwnd& parent);

  // Downloads the picture into the file "banner": 1 when the download ran to the end of the
  // connection (hasPicture is then set), else 0.
  int fetch();
  // Lays out and fills the title (1013), content (1014) and picture (1015) statics of the
  // parent; what the record lacks is hidden.
  void show();
  // Hands `link` to the desktop's browser: http and https links only.
  void openLink();
  // Bold, at a character height of 11 pixels.
  static void setBoldFont(const win::Hwnd& dialog, int controlId);
  // The unescaped text of the reply's first <name>...</name>, or empty text.
  static std::string extractElement(const std::string& reply, const std::string& name);

  // The record. Texts are multibyte text as the reply carried it.
  std::int32_t id = 0;
  std::string title;    // at most 35 bytes
  std::string content;  // at most 35 bytes
  std::int32_t responseType = 0;
  std::string link;           // at most 253 bytes, as every element
  std::string pictureUrl;
  std::string pictureUrlPng;  // preferred to pictureUrl
  bool hasPicture = false;
  win::Hwnd parent;
};

// The directory that keeps the cookie file and the picture file between runs, ending in "/":
// the per-user data directory ($XDG_DATA_HOME/Halcyonparcels/), created when missing.
std::string ProgramDirectory();
