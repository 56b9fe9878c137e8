#pragma once

// The bridge to the device's Java side, where everything is reached by name:
//
//   const JavaRef locale = Java::Class("java.util.Locale")->Call<JavaRef>("getDefault");
//   const std::string country = locale->Call<std::string>("getCountry");

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// An unknown class, method or field, or a value of the wrong type.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaObject;
// Null is Java's null.
using JavaRef = std::shared_ptr<JavaObject>;
using JavaValue = std::variant<JavaRef, bool, int, float, std::string>;

template <class T>
T JavaCast(const JavaValue& value) {
  if (const T* typed = std::get_if<T>(&value)) return *typed;
  throw JavaError("a Java value is of another type than expected");
}

// Named methods and fields. It serves as an instance, as a class with its static members, and as a proxy through
// which the Java side calls back. Once it is set up, any thread may call it.
class JavaObject {
 public:
  // For a proxy, `className` is the interface that it implements.
  static JavaRef Make(std::string className) { return std::make_shared<JavaObject>(std::move(className)); }
  explicit JavaObject(std::string className) : className_(std::move(className)) {}

  const std::string& ClassName() const { return className_; }

  template <class Result = void, class... Arguments>
  Result Call(std::string_view method, Arguments... arguments) const {
    const JavaValue result = Invoke(method, {JavaValue(std::move(arguments))...});
    if constexpr (!std::is_void_v<Result>) return JavaCast<Result>(result);
  }

  template <class T>
  T Get(std::string_view field) const {
    return JavaCast<T>(Field(field));
  }
  void Set(std::string field, JavaValue value) { fields_[std::move(field)] = std::move(value); }

  // `body` is a callable whose parameters, and result if it has one, are of JavaValue's types.
  // Methods of one name differ in their number of parameters.
  template <class Body>
  void Define(std::string method, Body body) {
    DefineTyped(std::move(method), std::function(std::move(body)));
  }

 private:
  using Values = std::vector<JavaValue>;
  using Signature = std::pair<std::string, size_t>;

  template <class Result, class... Parameters>
  void DefineTyped(std::string method, std::function<Result(Parameters...)> body) {
    methods_[{std::move(method), sizeof...(Parameters)}] = [body](const Values& values) -> JavaValue {
      [[maybe_unused]] auto next = values.begin();
      // The braces make the arguments be taken from left to right.
      const std::tuple<std::decay_t<Parameters>...> arguments{JavaCast<std::decay_t<Parameters>>(*next++)...};
      if constexpr (std::is_void_v<Result>) {
        std::apply(body, arguments);
        return {};
      } else {
        return std::apply(body, arguments);
      }
    };
  }

  JavaValue Invoke(std::string_view method, const Values& arguments) const;
  const JavaValue& Field(std::string_view field) const;

  std::string className_;
  std::map<Signature, std::function<JavaValue(const Values&)>> methods_;
  std::map<std::string, JavaValue, std::less<>> fields_;
};

// The classes that the Java side has. They are registered at start-up, before any other thread asks.
class Java {
 public:
  // The static method that New calls.
  static constexpr char kConstructor[] = "<init>";

  // Makes an empty class, in place of any of that name, for the caller to define.
  static JavaObject& Register(std::string className);

  // Never null: an unknown class throws.
  static JavaRef Class(std::string_view className);

  template <class... Arguments>
  static JavaRef New(std::string_view className, Arguments... arguments) {
    return Class(className)->Call<JavaRef>(kConstructor, std::move(arguments)...);
  }

  // Never null: throws while there is none.
  static JavaRef CurrentActivity();
  static void SetCurrentActivity(JavaRef activity);

  // With debug output on, every call is logged. It starts off.
  static void SetDebugOutput(bool enabled);
};

}  // namespace engine
