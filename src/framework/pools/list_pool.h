#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/pools/cs_object_pool.h"

namespace Game {

// Empty scratch lists that keep their capacity between uses. Main thread only.
template <class T>
class ListPool {
 public:
  using List = std::vector<T>;

  static std::shared_ptr<List> Pop() { return m_Pools.Pop(); }
  static void Push(std::shared_ptr<List> list) { m_Pools.Push(std::move(list)); }

  // Borrows a list until the end of the scope.
  class Loan {
   public:
    Loan() = default;
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;
    ~Loan() { Push(std::move(list_)); }

    List& operator*() const { return *list_; }
    List* operator->() const { return list_.get(); }

   private:
    std::shared_ptr<List> list_ = Pop();
  };

 private:
  static inline CSObjectPool<List> m_Pools{nullptr, [](List& list) { list.clear(); }};
};

}  // namespace Game
