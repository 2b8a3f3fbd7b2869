# PowerShell completion for compattatore-cli: its commands, their options, and
# the files and values those options take. Load it from your profile:
#   . "C:\path\to\compattatore-1.1.0-windows-x64\compattatore-cli.ps1"
#
# The commands and options come from the tool itself
# (compattatore-cli --completion-table), as for bash, zsh and fish, so a new
# command or option completes with no change here. Only a new kind of value
# (the word --help shows for it) needs a case in CompattatoreCliValore.

# Folders to go down into, and the files whose names match one of the patterns.
function CompattatoreCliFile([string]$Parola, [string[]]$Modelli) {
    $trovati = @(Get-ChildItem -Path "$Parola*" -Directory -ErrorAction SilentlyContinue)
    foreach ($modello in $Modelli) {
        $trovati += @(Get-ChildItem -Path "$Parola*" -File -ErrorAction SilentlyContinue |
            Where-Object { $_.Name -like $modello })
    }
    $cartella = Split-Path -Path $Parola -Parent
    foreach ($voce in $trovati) {
        if ($cartella) { Join-Path $cartella $voce.Name } else { $voce.Name }
    }
}

# The values of one kind.
function CompattatoreCliValore([string]$Tipo, [string]$Parola) {
    switch -Wildcard ($Tipo) {
        '*:{*}' { # a choice among words: TEXT:{json,csv}
            $scelte = $Tipo.Substring($Tipo.IndexOf('{') + 1).TrimEnd('}') -split ','
            $scelte | Where-Object { $_.StartsWith($Parola) }
            break
        }
        'FOLDER' { CompattatoreCliFile $Parola @(); break }
        'DIR' { CompattatoreCliFile $Parola @(); break }
        '*_SCRIPT' { CompattatoreCliFile $Parola @('*.txt'); break }
        '*.html' { CompattatoreCliFile $Parola @('*.html'); break }
        'FILE' { CompattatoreCliFile $Parola @('*.dat', '*.sim'); break }
        'NAME' { break }
        'NUMBER' { break }
        default { CompattatoreCliFile $Parola @('*'); break } # an unknown kind: any file
    }
}

Register-ArgumentCompleter -Native -CommandName compattatore-cli, compattatore-cli.exe -ScriptBlock {
    param($parola, $riga, $cursore)
    $elementi = @($riga.CommandElements | ForEach-Object { $_.Extent.Text })
    # The words before the one being completed.
    $prima = if ($parola -ne '') { @($elementi | Select-Object -SkipLast 1) } else { $elementi }
    $tavola = @(& $elementi[0] --completion-table 2>$null)
    if ($LASTEXITCODE -ne 0 -or $tavola.Count -eq 0) { return }

    # The tool's own words, then each command's.
    $proprie = @($tavola[0] -split ' ' | Select-Object -Skip 1)
    $parole = [ordered]@{}
    foreach ($r in $tavola | Select-Object -Skip 1) {
        $campi = $r -split ' '
        $parole[$campi[0]] = @($campi | Select-Object -Skip 1)
    }

    # The command is the first word before the cursor that names one.
    $comando = ''
    foreach ($p in $prima | Select-Object -Skip 1) {
        if ($parole.Contains($p)) { $comando = $p; break }
    }
    $seguito = if ($comando) { $parole[$comando] } else { $proprie }

    # The value of the option before the cursor.
    $precedente = $prima[-1]
    $opzioni = @()
    $operando = ''
    $candidati = $null
    foreach ($p in $seguito) {
        if ($p.StartsWith("$precedente=")) {
            $candidati = CompattatoreCliValore $p.Substring($p.IndexOf('=') + 1) $parola
            break
        }
        if ($p.StartsWith('-')) { $opzioni += ($p -split '=')[0] } else { $operando = $p }
    }
    if ($null -eq $candidati) {
        if (-not $comando -and -not $parola.StartsWith('-')) {
            $candidati = $parole.Keys | Where-Object { $_.StartsWith($parola) }
        } elseif ($parola.StartsWith('-') -or -not $operando) {
            $candidati = $opzioni | Where-Object { $_.StartsWith($parola) }
        } else {
            $candidati = CompattatoreCliValore $operando $parola
        }
    }
    foreach ($c in $candidati) {
        [System.Management.Automation.CompletionResult]::new($c, $c, 'ParameterValue', $c)
    }
}
