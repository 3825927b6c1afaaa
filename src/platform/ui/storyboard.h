#pragma once
// A storyboard of the bundle (resources/storyboards/<name>.json): scenes by
// identifier, each a view controller class with its view tree, title and
// navigation item; a navigation-controller scene names its root scene.
//
// Loading checks every class, outlet and action a file names and fails with
// a LoadError naming the file, the scene and the name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/view_controller.h"

namespace ui {

class Storyboard : public std::enable_shared_from_this<Storyboard> {
 public:
  // The storyboard of that name; throws LoadError when the bundle has none
  // or the file does not load.
  static std::shared_ptr<Storyboard> named(const std::string& name);
  // Parses a storyboard from text (tests).
  static std::shared_ptr<Storyboard> fromText(const std::string& name, const std::string& json);

  const std::string& name() const { return name_; }
  bool hasScene(const std::string& identifier) const;
  std::vector<std::string> sceneIdentifiers() const;
  // A new controller for the scene at every call; throws LoadError for an
  // identifier the storyboard does not have.
  ViewControllerPtr instantiateViewController(const std::string& identifier);
  ViewControllerPtr instantiateInitialViewController();

  // The outlets the scene's class declares that its view tree leaves
  // unconnected (each outlet the code names must be connected).
  std::vector<std::string> unconnectedOutlets(const std::string& identifier);

  struct Scene;
  ~Storyboard();

 private:
  Storyboard() = default;
  void parse(const std::string& json);
  std::string name_;
  std::string initial_;
  std::map<std::string, std::shared_ptr<Scene>> scenes_;
};

using StoryboardPtr = std::shared_ptr<Storyboard>;

}  // namespace ui
