# zsh's completion of one command line, as typed in a terminal: a zsh of
# its own in a pseudo-terminal, its completion system started with FOLDER in
# $fpath, the line typed and Tab pressed. Prints each candidate the
# completion adds, one to a line.
#
#   zsh -f tests/completamento_zsh.zsh FOLDER 'compattatore-cli compile --line '
zmodload zsh/zpty || exit 2
zpty completa zsh -f -i
zpty -w completa "PS1='' fpath=(${(q)1} \$fpath); autoload -Uz compinit; compinit -u -D"
# Each match added is printed; the end of the completion is marked.
zpty -w completa 'compadd() { local -a m; builtin compadd -O m "$@"; print -rl -- "<""m>"${^m}; builtin compadd "$@"; }'
zpty -w completa 'compprefuncs=(segna_fine); segna_fine() { comppostfuncs=(stampa_fine); }'
zpty -w completa 'stampa_fine() { print -r -- "<<""FINE>>"; }'
zpty -w completa "bindkey '^I' complete-word"
zpty -w completa "$2"$'\t'
zpty -r completa uscita '*<<FINE>>*' || exit 1
zpty -d completa
print -r -- "$uscita" | tr -d '\r' | grep -ao '<m>.*' | sed 's/^<m>//'
