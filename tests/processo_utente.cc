/*
 * Runs a function in a forked child and reports how the child ended, the parent waiting in waitpid
 * until it does. in_processo_utente first moves a root child to the ids of "nobody" (65534 when
 * that user is unknown) and gives -1 unless the child exited by itself. in_processo_figlio keeps
 * the user and reports the exit status or the signal. A child whose body throws exits with 121.
 */
#include "tests/processo_utente.h"

#ifndef _WIN32

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace compattatore {

int in_processo_utente(const std::function<int()>& corpo) {
  const pid_t figlio = ::fork();
  if (figlio < 0) return -1;
  if (figlio == 0) {
    if (::geteuid() == 0) {
      const passwd* nessuno = ::getpwnam("nobody");
      const uid_t utente = nessuno ? nessuno->pw_uid : 65534;
      const gid_t gruppo = nessuno ? nessuno->pw_gid : 65534;
      // Supplementary groups are dropped first, while still root, since after setuid the child may
      // no longer change them; status 120 tells the parent the user could not be changed.
      if (::setgroups(0, nullptr) != 0 || ::setgid(gruppo) != 0 || ::setuid(utente) != 0)
        ::_exit(120);
    }
    int stato = 121;
    try {
      stato = corpo();
    } catch (...) {
    }
    // _exit: the parent's buffered output must not be written twice.
    ::_exit(stato);
  }
  int stato = 0;
  if (::waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato)) return -1;
  return WEXITSTATUS(stato);
}

fine_figlio in_processo_figlio(const std::function<int()>& corpo) {
  const pid_t figlio = ::fork();
  if (figlio < 0) return {false, -1, 0};
  if (figlio == 0) {
    int stato = 121;
    try {
      stato = corpo();
    } catch (...) {
    }
    ::_exit(stato);
  }
  int stato = 0;
  if (::waitpid(figlio, &stato, 0) != figlio) return {false, -1, 0};
  if (WIFEXITED(stato)) return {true, WEXITSTATUS(stato), 0};
  return {false, -1, WIFSIGNALED(stato) ? WTERMSIG(stato) : 0};
}

}  // namespace compattatore

#endif
