# fish completion for compattatore-cli: its commands, their options, and the
# files and values those options take.
#
# The commands and options come from the tool itself
# (compattatore-cli --completion-table), as for bash, zsh and PowerShell, so
# a new command or option completes with no change here. Only a new kind of
# value (the word --help shows for it) needs a case in
# __compattatore_cli_valore.

# Folders to go down into, and the files whose names end in one of the
# suffixes.
function __compattatore_cli_file --argument-names parola
    for cartella in (__fish_complete_directories $parola)
        echo $cartella
    end
    for suffisso in $argv[2..-1]
        for file in $parola*$suffisso
            test -f $file; and echo $file
        end
    end
end

# The values of one kind.
function __compattatore_cli_valore --argument-names tipo parola
    switch $tipo
        case '*:{*}' # a choice among words: TEXT:{json,csv}
            string split , -- (string replace -r '^[^{]*\{(.*)\}$' '$1' -- $tipo)
        case FOLDER DIR
            __fish_complete_directories $parola
        case '*_SCRIPT'
            __compattatore_cli_file $parola .txt
        case '*.html'
            __compattatore_cli_file $parola .html
        case FILE
            __compattatore_cli_file $parola .dat .sim
        case NAME NUMBER
        case '*' # an unknown kind: any file
            __fish_complete_path $parola
    end
end

function __compattatore_cli_completa
    set -l parole (commandline -opc)
    set -l parola (commandline -ct)
    set -l tavola ($parole[1] --completion-table 2>/dev/null); or return 0

    # The tool's own words, then each command's.
    set -l proprie (string split ' ' -- $tavola[1])[2..-1]
    set -l comandi
    for riga in $tavola[2..-1]
        set -a comandi (string split -f1 ' ' -- $riga)
    end

    # The command is the first word before the cursor that names one.
    set -l seguito $proprie
    set -l comando
    for p in $parole[2..-1]
        if set -l i (contains -i -- $p $comandi)
            set comando $p
            set seguito (string split ' ' -- $tavola[(math $i + 1)])[2..-1]
            break
        end
    end

    # The value of the option before the cursor.
    set -l prima $parole[-1]
    set -l opzioni
    set -l operando
    for p in $seguito
        if string match -q -- "$prima=*" $p
            __compattatore_cli_valore (string split -m1 -f2 = -- $p) $parola
            return 0
        end
        if string match -q -- '-*' $p
            set -a opzioni (string split -f1 = -- $p)
        else
            set operando $p
        end
    end
    if test -z "$comando"; and not string match -q -- '-*' $parola
        printf '%s\n' $comandi
    else if string match -q -- '-*' $parola; or test -z "$operando"
        printf '%s\n' $opzioni
    else
        __compattatore_cli_valore $operando $parola
    end
end

complete -c compattatore-cli -f -a '(__compattatore_cli_completa)'
