#pragma once

#include <string>

// The player's test group, which the first start decides and the preferences keep.
class SDKDate {
 public:
  struct SdkDate_tag {
    std::string Tag = "-1";  // Once read, empty until a group has been stored.
    bool ABStep = true;      // Whether painting spends brush steps.
  };

  // `gameABStep` is the game's own step flag, which takes the stored value at each reading. It must outlive this.
  explicit SDKDate(bool& gameABStep) : gameABStep_(&gameABStep) {}

  void InitDate();
  void Gettag();
  void SaveSdkDate_tag() const;

  SdkDate_tag Date_Tag;

 private:
  bool* gameABStep_;
};
