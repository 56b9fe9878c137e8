#pragma once

// The seams between the live adapter, a mediation back end and its bridges for each ad format.
// A show operation's result says that the request was passed on, not that an ad appeared.

#include <functional>
#include <string>

#include "engine/scene/component.h"

class ISDKMediatonCallBack {
 public:
  virtual ~ISDKMediatonCallBack() = default;
  virtual void OnVideoFinished(bool success) = 0;
  virtual void OnInterstitialFinished(bool success) = 0;
  // The component whose end is also the end of these callbacks.
  virtual engine::Component& Owner() = 0;
};

class ISDKMediation {
 public:
  virtual ~ISDKMediation() = default;
  virtual void Initialize(std::function<void(bool)> onComplete) = 0;
  virtual bool IsCanShowInterstitialAD(const std::string& placeID) = 0;
  virtual bool ShowInterstitialAD(const std::string& placeID) = 0;
  virtual bool ShowOrHideBanner(bool show) = 0;
  virtual bool IsCanPlayVideo(const std::string& placeID) = 0;
  virtual bool ShowVideo(const std::string& placeID) = 0;
  virtual void RegisterCallBack(ISDKMediatonCallBack& callback) = 0;
};

class IVideoImp {
 public:
  virtual ~IVideoImp() = default;
  virtual bool IsReady(const std::string& placeID) = 0;
  virtual bool ShowVideo(const std::string& placeID) = 0;
  virtual void RegisterCallBack(ISDKMediatonCallBack& callback) = 0;
};

class IInterstitialImp {
 public:
  virtual ~IInterstitialImp() = default;
  virtual bool IsReady() = 0;
  virtual bool ShowInterstitial() = 0;
  virtual void RegisterCallBack(ISDKMediatonCallBack& callback) = 0;
};

class IBannerImp {
 public:
  virtual ~IBannerImp() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};
