object Form9: TForm9
  object Label1: TLabel
  end
